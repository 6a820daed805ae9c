# The instructions that six runs execute in main, counted by callgrind and
# kept in bench/instrucoes/, one file per compiler, version and build type (a
# Debian package build has its own): the test instrucoes fails when one rises
# by more than 1 %, and `cmake --build build/default --target instrucoes`
# rewrites this build's figures. Counts of a sanitizer build or of programs
# built for another processor are not kept, but for WebAssembly: there the
# figures are those of the whole run under Node, one file per compiler and
# Node. Included after testes.cmake, whose programs under test it counts.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(_compilador g++)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(_compilador clang++)
else()
    string(TOLOWER "${CMAKE_CXX_COMPILER_ID}" _compilador)
endif()
set(_variante "")
if(TEORIA_PACOTE_DEBIAN)
    set(_variante -pacote)
endif()
set(figuras_de_instrucoes
    ${CMAKE_CURRENT_SOURCE_DIR}/bench/instrucoes/${_compilador}-${CMAKE_CXX_COMPILER_VERSION}-$<CONFIG>${_variante}.txt)
set(_contar_instrucoes ${CMAKE_CURRENT_SOURCE_DIR}/bench/instrucoes.sh)
if(TEORIA_SANITIZE)
    set(_sem_instrucoes "skipped: the instructions of a sanitizer build are not kept")
elseif(CMAKE_CROSSCOMPILING OR TEORIA_ALVO)
    set(_sem_instrucoes "skipped: the programs are built for another processor")
else()
    set(_sem_instrucoes "")
    add_custom_target(instrucoes
        COMMAND ${_contar_instrucoes} gravar ${figuras_de_instrucoes} $<TARGET_FILE:tabelas_zn>
                $<TARGET_FILE:divisibilidade>
        DEPENDS tabelas_zn divisibilidade
        USES_TERMINAL
        VERBATIM)
endif()

if(NOT BUILD_TESTING)
    return()
endif()

# Under Node the instruction counts of the programs built for WebAssembly
# are kept too, for this compiler and this Node.
if(TEORIA_ALVO)
    find_program(NODE_EXECUTABLE node)
    if(TEORIA_EMULADOR MATCHES "executar_wasm$" AND NODE_EXECUTABLE)
        execute_process(COMMAND ${TEORIA_ALVO_CXX} -dumpversion
                        OUTPUT_VARIABLE _versao_alvo OUTPUT_STRIP_TRAILING_WHITESPACE)
        execute_process(COMMAND ${NODE_EXECUTABLE} --version
                        OUTPUT_VARIABLE _versao_node OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(_compilador_alvo ${TEORIA_ALVO_CXX} NAME)
        string(REGEX REPLACE "-[0-9]+$" "" _compilador_alvo ${_compilador_alvo})
        set(figuras_de_instrucoes
            ${CMAKE_CURRENT_SOURCE_DIR}/bench/instrucoes/wasm32-${_compilador_alvo}-${_versao_alvo}-node-${_versao_node}.txt)
        set(_sem_instrucoes "")
        add_custom_target(instrucoes
            COMMAND ${CMAKE_COMMAND} -E env NODE=${NODE_EXECUTABLE} ${_contar_instrucoes} gravar
                    ${figuras_de_instrucoes} ${alvo}/tabelas_zn ${alvo}/divisibilidade
            DEPENDS programas_alvo
            USES_TERMINAL
            VERBATIM)
    elseif(TEORIA_EMULADOR MATCHES "executar_wasm$")
        set(_sem_instrucoes "skipped: no node to run the WebAssembly programs")
    endif()
endif()

# Said here too, since ctest shows why a test was skipped only when asked.
find_program(VALGRIND_EXECUTABLE valgrind)
string(REPLACE "$<CONFIG>" "${CMAKE_BUILD_TYPE}" _figuras "${figuras_de_instrucoes}")
if(_sem_instrucoes)
    message(STATUS "The test instrucoes will be ${_sem_instrucoes}")
elseif(NOT VALGRIND_EXECUTABLE)
    message(STATUS "The test instrucoes will be skipped: no valgrind")
elseif(NOT CMAKE_CONFIGURATION_TYPES AND NOT EXISTS "${_figuras}")
    message(STATUS "The test instrucoes will be skipped: no figures ${_figuras}")
endif()
if(_sem_instrucoes)
    add_test(NAME instrucoes COMMAND ${CMAKE_COMMAND} -E echo "${_sem_instrucoes}")
else()
    add_test(NAME instrucoes
             COMMAND ${_contar_instrucoes} verificar ${figuras_de_instrucoes}
                     ${sob_teste_tabelas_zn} ${sob_teste_divisibilidade})
endif()
set_tests_properties(instrucoes PROPERTIES SKIP_RETURN_CODE 77
                                           SKIP_REGULAR_EXPRESSION "^skipped: ")
if(NODE_EXECUTABLE)
    set_tests_properties(instrucoes PROPERTIES ENVIRONMENT NODE=${NODE_EXECUTABLE})
endif()
