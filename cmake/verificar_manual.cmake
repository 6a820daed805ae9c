# Renders a manual page, its UTF-8 input converted by preconv (-k), with
# every groff warning enabled; any message fails.
# Usage: cmake -DGROFF=groff -DPAGINA=page.1 -P verificar_manual.cmake
execute_process(COMMAND ${GROFF} -k -man -ww -z ${PAGINA}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE saida
                ERROR_VARIABLE saida)
if(NOT status EQUAL 0 OR NOT saida STREQUAL "")
    message(FATAL_ERROR "${PAGINA} does not render clean (status ${status}):\n${saida}")
endif()
