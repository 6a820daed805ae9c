# Compiles to WebAssembly for WASI with Debian's clang and its WASI C and C++
# libraries (packages clang-14, wasi-libc, libc++-14-dev-wasm32,
# libc++abi-14-dev-wasm32, libclang-rt-14-dev-wasm32). The programs run under
# Node through web/executar_wasm, which gives them the same small WASI layer
# as the web page does.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
# The 128-bit vector instructions (every current browser and Node has them)
# give tabelas_zn its byte swap in one instruction.
set(CMAKE_CXX_FLAGS_INIT "-msimd128")
# The stack comes first in memory, so that running out of it traps instead of
# overwriting the static data above it, and it is 1 MiB: the 64 KiB that the
# linker gives by default is less than the output block of tabelas_zn.
# -O0 comes last on the link line: with an optimisation level there, clang
# runs binaryen's wasm-opt on the linked program wherever it is installed,
# which gained nothing measurable and inlined tabelas_zn's row function back
# into the table, where V8 never optimises it (see escrever_fileira). So the
# program is clang's own, whether binaryen is installed or not.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--strip-all -Wl,--stack-first -Wl,-z,stack-size=1048576 -O0")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../web/executar_wasm)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
