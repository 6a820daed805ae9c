# The README's images of a worksheet and its answer key, made from the
# programs as a teacher makes them: a whole document from tabelas_zn
# (--documento, its title, the name line on the sheet), the units of Z_12
# and Euclid's table for 252 and 198 added to it as fragments, blank on the
# sheet and filled in on the key; compiled by pdflatex, each page rendered
# by pdftoppm at 72 dpi and cropped to its text.
# Usage: cmake -DTABELAS_ZN=... -DDIVISIBILIDADE=... -DTRABALHO=dir
#              -DSAIDA=doc -P folhas.cmake
foreach(ferramenta pdflatex pdftoppm pdftotext)
    find_program(${ferramenta}_executavel ${ferramenta} REQUIRED)
endforeach()
file(MAKE_DIRECTORY ${TRABALHO})

function(executar saida)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE texto RESULT_VARIABLE status
                    WORKING_DIRECTORY ${TRABALHO})
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN}: status ${status}")
    endif()
    set(${saida} "${texto}" PARENT_SCOPE)
endfunction()

foreach(folha aluno respostas)
    set(branco)
    if(folha STREQUAL "aluno")
        set(branco -b)
    endif()
    executar(documento ${TABELAS_ZN} -d ${branco} -f latex -o multiplicacao
             "--titulo=Lista 3: tabelas, inversos e Euclides" 7)
    executar(inversos ${TABELAS_ZN} ${branco} -f latex -i 12)
    executar(euclides ${DIVISIBILIDADE} ${branco} -f latex -p 252 198)
    string(REPLACE "\\end{document}\n" "" documento "${documento}")
    file(WRITE ${TRABALHO}/folha_${folha}.tex
         "${documento}${inversos}${euclides}\\end{document}\n")
    executar(log ${pdflatex_executavel} -halt-on-error -interaction=nonstopmode
             folha_${folha}.tex)
    if(log MATCHES "Overfull")
        message(FATAL_ERROR "folha_${folha}.tex: an Overfull box")
    endif()
    # The text's extent on the first page, in pt, which at 72 dpi are pixels.
    executar(caixas ${pdftotext_executavel} -bbox -f 1 -l 1 folha_${folha}.pdf -)
    string(REGEX MATCHALL "xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\""
           palavras "${caixas}")
    set(x0 100000)
    set(y0 100000)
    set(x1 0)
    set(y1 0)
    foreach(p IN LISTS palavras)
        string(REGEX MATCH "xMin=\"([0-9]+)[0-9.]*\" yMin=\"([0-9]+)[0-9.]*\" xMax=\"([0-9]+)[0-9.]*\" yMax=\"([0-9]+)"
               _ "${p}")
        if(CMAKE_MATCH_1 LESS x0)
            set(x0 ${CMAKE_MATCH_1})
        endif()
        if(CMAKE_MATCH_2 LESS y0)
            set(y0 ${CMAKE_MATCH_2})
        endif()
        if(CMAKE_MATCH_3 GREATER x1)
            set(x1 ${CMAKE_MATCH_3})
        endif()
        if(CMAKE_MATCH_4 GREATER y1)
            set(y1 ${CMAKE_MATCH_4})
        endif()
    endforeach()
    math(EXPR x0 "${x0} - 12")
    math(EXPR y0 "${y0} - 12")
    math(EXPR largura "${x1} - ${x0} + 24")
    math(EXPR altura "${y1} - ${y0} + 24")
    executar(_ ${pdftoppm_executavel} -r 72 -png -singlefile -f 1 -l 1 -x ${x0} -y ${y0}
             -W ${largura} -H ${altura} folha_${folha}.pdf ${SAIDA}/folha_${folha})
endforeach()
