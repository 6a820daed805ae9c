# The benchmark: `cmake --build --preset bench` builds the baseline and prints
# the figures.
add_executable(tabelas_zn_printf EXCLUDE_FROM_ALL bench/tabelas_zn_printf.cpp)
target_link_libraries(tabelas_zn_printf PRIVATE teoria_opcoes)
set(TEORIA_BENCH_PACOTE "" CACHE PATH
    "Where the benchmark finds the Debian package to compare; empty leaves those rows out")
set(TEORIA_BENCH_WASM "" CACHE FILEPATH
    "The tabelas_zn built for WASI that the benchmark compares; empty leaves that row out")
set(TEORIA_BENCH_PAGINA "" CACHE FILEPATH
    "The web page whose times the benchmark takes; empty leaves those rows out")
add_custom_target(bench
    COMMAND ${CMAKE_COMMAND} -E env TABELAS_ZN_WASM=${TEORIA_BENCH_WASM}
            PAGINA_WEB=${TEORIA_BENCH_PAGINA} DIVISIBILIDADE=$<TARGET_FILE:divisibilidade>
            ${CMAKE_CURRENT_SOURCE_DIR}/bench/medir.sh $<TARGET_FILE:tabelas_zn>
            $<TARGET_FILE:tabelas_zn_printf> ${TEORIA_BENCH_PACOTE}
    DEPENDS tabelas_zn tabelas_zn_printf divisibilidade
    USES_TERMINAL
    VERBATIM)

# The instructions that six runs execute in main, counted by callgrind and
