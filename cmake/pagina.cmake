# The web page, in a WebAssembly build: one HTML file that holds both
# programs, its script and its style.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "wasm32")
    find_program(NODE_EXECUTABLE node REQUIRED)
    set(pagina_web ${CMAKE_CURRENT_BINARY_DIR}/divisibilidade-zn.html)
    add_custom_command(OUTPUT ${pagina_web}
        COMMAND ${NODE_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/web/montar.js ${pagina_web}
                $<TARGET_FILE:divisibilidade> $<TARGET_FILE:tabelas_zn>
        DEPENDS divisibilidade tabelas_zn web/montar.js web/pagina.html web/pagina.css
                web/contrato.js web/progresso.js web/leitor.js web/visor.js web/estado.js web/textos.js web/trabalhadores.js
                web/desenho.js web/opcoes.js web/sonda.js web/console.js web/desfecho.js
                web/secoes.js web/vista.js web/execucao.js web/botoes.js web/painel.js web/pagina.js
                web/resumo.js web/trabalhador.js web/wasi.js
        VERBATIM)
    add_custom_target(pagina ALL DEPENDS ${pagina_web})
endif()
