# What is installed, and the Debian package: Debian's build flags, the
# package's date, the manual pages, the install rules and CPack's settings.
# `cmake --workflow --preset pacote` builds the package.

# The flags Debian's own packages are built with on this release, all of its
# hardening included, plus two that dpkg-buildflags leaves out. Two of its
# flags are replaced: its -O2, by the build type's optimisation (-O2 costs
# tabelas_zn some 10 % of its speed); and its -ffile-prefix-map, which names
# the directory it was run from, by maps of the source and build trees, so
# that the binaries do not depend on where they were built.
if(TEORIA_PACOTE_DEBIAN)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(tipo IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${DPKG_BUILDFLAGS} --get ${tipo}
                        OUTPUT_VARIABLE _valor OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(_valor UNIX_COMMAND "${_valor}")
        list(FILTER _valor EXCLUDE REGEX "^-ffile-prefix-map=|^-O")
        set(_debian_${tipo} ${_valor})
    endforeach()
    target_compile_options(teoria_opcoes INTERFACE ${_debian_CPPFLAGS} ${_debian_CXXFLAGS}
        -fstack-clash-protection
        $<$<STREQUAL:${CMAKE_SYSTEM_PROCESSOR},x86_64>:-fcf-protection>
        -ffile-prefix-map=${CMAKE_BINARY_DIR}=. -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
    target_link_options(teoria_opcoes INTERFACE ${_debian_LDFLAGS})
endif()

# The time of the package: SOURCE_DATE_EPOCH when it is set; otherwise that
# of the last commit, or, outside a git checkout, that of the changelog's
# last entry. Every file of the package carries it, and the manual pages its
# day (UTC).
function(tempo_do_changelog variavel)
    # The trailer line of the last entry: " -- Name <mail>  Tue, 22 Dec 2026 12:00:00 +0000".
    file(STRINGS pacote/changelog _fim REGEX "^ -- " LIMIT_COUNT 1)
    set(_meses Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(_d "[0-9][0-9]")
    if(NOT _fim MATCHES
       "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) (${_d}):(${_d}):(${_d}) ([-+])(${_d})(${_d})$")
        message(FATAL_ERROR "No date in the last entry of pacote/changelog")
    endif()
    list(FIND _meses "${CMAKE_MATCH_2}" m)
    if(m LESS 0)
        message(FATAL_ERROR "No date in the last entry of pacote/changelog")
    endif()
    # Days since 1970-01-01 of the proleptic Gregorian date, counted from
    # March so that a leap day ends its year.
    set(y ${CMAKE_MATCH_3})
    if(m LESS 2)
        math(EXPR y "${y} - 1")
        math(EXPR m "${m} + 10")
    else()
        math(EXPR m "${m} - 2")
    endif()
    math(EXPR dias "365 * ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5
                    + ${CMAKE_MATCH_1} - 1 - 719468")
    # The time of day, less the offset from UTC.
    math(EXPR tempo "${dias} * 86400 + ${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60
                     + ${CMAKE_MATCH_6} - (${CMAKE_MATCH_7}1) * (${CMAKE_MATCH_8} * 3600
                     + ${CMAKE_MATCH_9} * 60)")
    set(${variavel} ${tempo} PARENT_SCOPE)
endfunction()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TEORIA_DATA_DO_PACOTE $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                        OUTPUT_VARIABLE TEORIA_DATA_DO_PACOTE OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE _git ERROR_QUIET)
    endif()
    if(NOT GIT_FOUND OR NOT _git EQUAL 0)
        tempo_do_changelog(TEORIA_DATA_DO_PACOTE)
    endif()
endif()
# string(TIMESTAMP) gives the time of SOURCE_DATE_EPOCH.
set(_sde "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${TEORIA_DATA_DO_PACOTE})
string(TIMESTAMP TEORIA_DATA_DOS_MANUAIS "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${_sde}")
if(_sde STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
endif()

# Manual pages, stamped with the project's version and date; compressed for
# installation where gzip is at hand.
find_program(GZIP_EXECUTABLE gzip)
set(paginas)
foreach(programa IN LISTS programas)
    set(pagina ${CMAKE_CURRENT_BINARY_DIR}/man/${programa}.1)
    configure_file(man/${programa}.1.in ${pagina} @ONLY)
    if(GZIP_EXECUTABLE)
        add_custom_command(OUTPUT ${pagina}.gz
                           COMMAND ${GZIP_EXECUTABLE} -9nkf ${pagina}
                           DEPENDS ${pagina}
                           VERBATIM)
        list(APPEND paginas ${pagina}.gz)
    else()
        list(APPEND paginas ${pagina})
    endif()
endforeach()
add_custom_target(manuais ALL DEPENDS ${paginas})

install(TARGETS ${programas} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${paginas} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The license goes with the programs. A Debian package carries it in the
# machine-readable copyright file, with the changelog that Debian asks of a
# native package.
set(documentos ${CMAKE_INSTALL_DATAROOTDIR}/doc/divisibilidade-zn)
if(TEORIA_PACOTE_DEBIAN)
    set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    if(NOT GZIP_EXECUTABLE)
        message(FATAL_ERROR "The Debian package needs gzip")
    endif()
    add_custom_command(OUTPUT ${changelog}
                       COMMAND ${GZIP_EXECUTABLE} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/pacote/changelog
                               > ${changelog}
                       DEPENDS pacote/changelog
                       VERBATIM)
    add_custom_target(changelog ALL DEPENDS ${changelog})
    install(FILES pacote/copyright ${changelog} DESTINATION ${documentos})
    # As Debian's own tools strip a packaged binary: the compilers' .comment
    # section goes as well.
    foreach(programa IN LISTS programas)
        install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${programa}\"
                      COMMAND_ERROR_IS_FATAL ANY)")
    endforeach()
else()
    install(FILES LICENSE DESTINATION ${documentos})
endif()

# A Debian package: `cmake --workflow --preset pacote`.
set(TEORIA_MANTENEDOR "Equipe divisibilidade-zn <equipe@divisibilidade-zn.invalid>"
    CACHE STRING "Maintainer field of the package")
set(CPACK_PACKAGE_NAME divisibilidade-zn)
set(CPACK_PACKAGE_CONTACT ${TEORIA_MANTENEDOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Dois programas de console para exercicios de teoria dos numeros.\n\
divisibilidade le dois inteiros e escreve o MDC e o MMC, com os sinais do\n\
algoritmo de Euclides sobre os numeros com sinal. tabelas_zn le n e escreve\n\
as tabelas completas de adicao e de multiplicacao de Z_n.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TEORIA_MANTENEDOR})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
if(TEORIA_PACOTE_DEBIAN)
    configure_file(cmake/data_do_pacote.cmake.in data_do_pacote.cmake @ONLY)
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/data_do_pacote.cmake)
endif()
include(CPack)
