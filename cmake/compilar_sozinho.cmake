# Builds one program's source file alone, with nothing from the build, as
# `c++ -std=c++17 -O2 FILE` does in a lab, and checks that the program runs
# and that --version says the version is not known.
# Usage: cmake -DCXX=c++ -DFONTE=src/x.cpp -DSAIDA=dir/x -P compilar_sozinho.cmake
execute_process(COMMAND ${CXX} -std=c++17 -O2 ${FONTE} -o ${SAIDA}
                RESULT_VARIABLE status
                ERROR_VARIABLE erro)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${FONTE} does not build on its own (status ${status}):\n${erro}")
endif()
execute_process(COMMAND ${SAIDA} --version
                RESULT_VARIABLE status
                OUTPUT_VARIABLE versao)
get_filename_component(nome ${FONTE} NAME_WE)
if(NOT status EQUAL 0 OR NOT versao MATCHES "^${nome} \\(divisibilidade-zn\\) versao desconhecida\n")
    message(FATAL_ERROR "${SAIDA} --version (status ${status}) says:\n${versao}")
endif()
