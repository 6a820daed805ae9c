# The tests, when BUILD_TESTING is on: the programs under test, then the
# GoogleTest programs, each registered once with its own test names, and the
# checks run by CMake scripts, Python and groff. Tests with the label
# "longo" run only on request (`ctest --preset longo`).

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# The programs under test: these, or the same built for another processor
# with TEORIA_ALVO's toolchain, which also names the emulator that runs them.
# The tests themselves always run here.
if(TEORIA_ALVO)
    function(ler_emulador toolchain)
        include(${toolchain})
        set(TEORIA_EMULADOR ${CMAKE_CROSSCOMPILING_EMULATOR} PARENT_SCOPE)
        set(TEORIA_ALVO_CXX ${CMAKE_CXX_COMPILER} PARENT_SCOPE)
    endfunction()
    ler_emulador(${TEORIA_ALVO})
    if(NOT TEORIA_EMULADOR)
        message(FATAL_ERROR "${TEORIA_ALVO} names no CMAKE_CROSSCOMPILING_EMULATOR")
    endif()
    find_program(_emulador ${TEORIA_EMULADOR} REQUIRED)
    set(TEORIA_EMULADOR ${_emulador})
    include(ExternalProject)
    set(alvo ${CMAKE_CURRENT_BINARY_DIR}/alvo)
    ExternalProject_Add(programas_alvo
        SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}
        BINARY_DIR ${alvo}
        CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${TEORIA_ALVO} -DCMAKE_BUILD_TYPE=Release
                   -DBUILD_TESTING=OFF -DTEORIA_FILEIRA=ON -DTEORIA_WERROR=${TEORIA_WERROR}
        BUILD_COMMAND ${CMAKE_COMMAND} --build ${alvo} --target divisibilidade tabelas_zn
                      fileira_zn
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${alvo}/divisibilidade ${alvo}/tabelas_zn ${alvo}/fileira_zn)
    set(sob_teste_divisibilidade ${alvo}/divisibilidade)
    set(sob_teste_tabelas_zn ${alvo}/tabelas_zn)
    set(sob_teste_fileira_zn ${alvo}/fileira_zn)
    set(dependencias_dos_testes programas_alvo)
else()
    set(TEORIA_EMULADOR "")
    set(sob_teste_divisibilidade $<TARGET_FILE:divisibilidade>)
    set(sob_teste_tabelas_zn $<TARGET_FILE:tabelas_zn>)
    set(sob_teste_fileira_zn $<TARGET_FILE:fileira_zn>)
    set(dependencias_dos_testes divisibilidade tabelas_zn fileira_zn)
endif()

add_library(processo STATIC tests/processo.cpp)
target_link_libraries(processo PUBLIC teoria_opcoes)
# The whole path of the command that runs a program built for another
# processor, or nothing.
target_compile_definitions(processo PRIVATE EMULADOR="${TEORIA_EMULADOR}")

# teste_gtest(<nome> [<argumento>...]): the GoogleTest program
# tests/<nome>.cpp, built against the programs under test, each of its tests
# registered in CTest under its own name. Further arguments go to
# gtest_discover_tests (PROPERTIES LABELS longo, for one).
function(teste_gtest nome)
    add_executable(${nome} tests/${nome}.cpp)
    target_link_libraries(${nome} PRIVATE processo teoria_versao GTest::gtest_main)
    target_compile_definitions(${nome} PRIVATE
        DIVISIBILIDADE="${sob_teste_divisibilidade}" TABELAS_ZN="${sob_teste_tabelas_zn}"
        FILEIRA_ZN="${sob_teste_fileira_zn}" FONTES="${CMAKE_CURRENT_SOURCE_DIR}")
    add_dependencies(${nome} ${dependencias_dos_testes})
    gtest_discover_tests(${nome} DISCOVERY_TIMEOUT 60 ${ARGN})
endfunction()

teste_gtest(divisibilidade_test)
teste_gtest(tabelas_zn_test)
teste_gtest(fileiras_zn_test)
teste_gtest(exemplos_test)
teste_gtest(inversos_zn_test)
teste_gtest(escrita_test)
teste_gtest(opcoes_test)
teste_gtest(formatos_comando_test)
teste_gtest(folhas_test)
teste_gtest(documentacao_test)
teste_gtest(potencias_zn_test)
teste_gtest(ordens_zn_test)
teste_gtest(incompativeis_test)
teste_gtest(documento_test)
teste_gtest(lacunas_test)
teste_gtest(lacunas_zn_test)
# Minutes of output each: run on request with the "longo" label.
teste_gtest(tabelas_zn_longo_test PROPERTIES LABELS longo TIMEOUT 7200)

# The options as each program's parser reads them, from its source.
target_sources(documentacao_test PRIVATE tests/opcoes_de_divisibilidade.cpp
                                         tests/opcoes_de_tabelas_zn.cpp)
# g++ 12 warns that libstdc++'s own std::regex may use a std::function
# uninitialized once the sanitizers' build inlines it (a false positive of
# -Wmaybe-uninitialized, inside the library): the tests that read their
# outputs with regular expressions build without that warning.
foreach(teste IN ITEMS documentacao_test divisibilidade_test lacunas_test lacunas_zn_test
                    ordens_zn_test)
    target_compile_options(${teste} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endforeach()

# The --formato outputs as their readers read them (a CSV reader, a Markdown
# parser, LaTeX and pdftotext), and rows of large grids in each format
# against their model; each says when its reader is missing.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(formato IN ITEMS csv markdown latex html documentos fileiras)
    add_test(NAME formatos.${formato}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/formatos_test.py
                     ${formato} ${sob_teste_tabelas_zn} ${sob_teste_divisibilidade}
                     ${sob_teste_fileira_zn} ${TEORIA_EMULADOR})
    set_tests_properties(formatos.${formato} PROPERTIES SKIP_RETURN_CODE 77)
endforeach()
# The HTML sheets as LibreOffice Writer lays them out, printed to PDF directly
# and through .docx, blank and key alike; skipped without soffice.
add_test(NAME formatos.libreoffice
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/libreoffice_test.py
                 ${sob_teste_tabelas_zn} ${sob_teste_divisibilidade} ${TEORIA_EMULADOR})
set_tests_properties(formatos.libreoffice PROPERTIES SKIP_RETURN_CODE 77)
# A sheet with blanks drawn and its key, as pdflatex prints them, laid over
# each other by their words' boxes; skipped without pdflatex.
add_test(NAME formatos.lacunas
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/lacunas_pdf_test.py
                 ${sob_teste_tabelas_zn} ${sob_teste_divisibilidade} ${TEORIA_EMULADOR})
set_tests_properties(formatos.lacunas PROPERTIES SKIP_RETURN_CODE 77)

# Each source file is a whole program, built alone with the bare compiler.
foreach(programa IN LISTS programas)
    add_test(NAME sozinho.${programa}
             COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER}
                     -DFONTE=${CMAKE_CURRENT_SOURCE_DIR}/src/${programa}.cpp
                     -DSAIDA=${CMAKE_CURRENT_BINARY_DIR}/sozinho_${programa}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/compilar_sozinho.cmake)
endforeach()
# A format whose texts do not fit the block's slack does not compile.
add_test(NAME formatos.que_nao_cabem
         COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER}
                 -DFONTE=${CMAKE_CURRENT_SOURCE_DIR}/src/tabelas_zn.cpp
                 -DDIR=${CMAKE_CURRENT_BINARY_DIR}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/formato_que_nao_cabe.cmake)

# The two programs write their command line the same way, each with its own
# name, help, options and Comando fields: the copies must not drift.
add_test(NAME linha_de_comando.igual_nos_dois
         COMMAND ${CMAKE_COMMAND} -DA=${CMAKE_CURRENT_SOURCE_DIR}/src/divisibilidade.cpp
                 -DB=${CMAKE_CURRENT_SOURCE_DIR}/src/tabelas_zn.cpp
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/comparar_linhas_de_comando.cmake)
# And the frame of their formats.
add_test(NAME moldura_dos_formatos.igual_nos_dois
         COMMAND ${CMAKE_COMMAND} -DA=${CMAKE_CURRENT_SOURCE_DIR}/src/divisibilidade.cpp
                 -DB=${CMAKE_CURRENT_SOURCE_DIR}/src/tabelas_zn.cpp -DPARTE=moldura
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/comparar_linhas_de_comando.cmake)

# The manual pages must render without a single warning.
find_program(GROFF_EXECUTABLE groff REQUIRED)
foreach(programa IN LISTS programas)
    add_test(NAME manual.${programa}
             COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF_EXECUTABLE}
                     -DPAGINA=${CMAKE_CURRENT_BINARY_DIR}/man/${programa}.1
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/verificar_manual.cmake)
endforeach()
