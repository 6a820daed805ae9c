# A format whose texts do not fit the block's slack must not compile: the
# program's bounds are checked over its whole list of formats. This adds a
# fifth format, "tsv", to a copy of the source, once with texts that fit
# (the copy must compile: the check below then fails for no other reason)
# and once with a row end of 52 bytes (it must fail, at that bound).
# Usage: cmake -DCXX=c++ -DFONTE=src/tabelas_zn.cpp -DDIR=dir -P formato_que_nao_cabe.cmake
file(READ ${FONTE} fonte)

function(trocar antes depois)
    string(FIND "${fonte}" "${antes}" k)
    if(k LESS 0)
        message(FATAL_ERROR "${FONTE} no longer holds: ${antes}")
    endif()
    string(REPLACE "${antes}" "${depois}" novo "${fonte}")
    set(fonte "${novo}" PARENT_SCOPE)
endfunction()

trocar("enum class Formato { texto, latex, markdown, csv, html };"
       "enum class Formato { texto, latex, markdown, csv, html, tsv };")
trocar("constexpr Descricao formatos[] = {latex(), markdown(), csv(), html()};"
       "constexpr Descricao tsv() {
    Descricao d = csv();
    d.formato = Formato::tsv;
    d.nome = \"tsv\";
    d.fim_da_fileira = FIM_DA_FILEIRA;
    return d;
}
constexpr Descricao formatos[] = {latex(), markdown(), csv(), html(), tsv()};")
trocar("\" (texto, latex, markdown, csv ou html)\""
       "\" (texto, latex, markdown, csv, html ou tsv)\"")
file(WRITE ${DIR}/com_tsv.cpp "${fonte}")

function(compilar fim status_var erro_var)
    execute_process(COMMAND ${CXX} -std=c++17 -fsyntax-only "-DFIM_DA_FILEIRA=\"${fim}\""
                            ${DIR}/com_tsv.cpp
                    RESULT_VARIABLE status ERROR_VARIABLE erro)
    set(${status_var} ${status} PARENT_SCOPE)
    set(${erro_var} "${erro}" PARENT_SCOPE)
endfunction()

compilar("\\\\t\\\\n" status erro)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the copy with a format that fits does not compile:\n${erro}")
endif()
string(REPEAT "x" 52 longo)
compilar("${longo}" status erro)
if(status EQUAL 0)
    message(FATAL_ERROR "a format whose row end is 52 bytes compiles")
endif()
if(NOT erro MATCHES "a row's texts, and a label's, fit in five registers")
    message(FATAL_ERROR "a format whose row end is 52 bytes fails, but not at its bound:\n${erro}")
endif()
