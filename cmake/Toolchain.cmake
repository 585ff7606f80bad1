# Warnings, sanitizers and the libc++ switch, applied to everything this project compiles.
# Option structs are filled partly on purpose (designated initializers).
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# The single-precision rules of the game must not be fused into multiply-adds.
add_compile_options(-ffp-contract=off)
if(TOLM_WERROR)
  add_compile_options(-Werror)
endif()

if(TOLM_LIBCXX)
  add_compile_options(-stdlib=libc++)
  add_link_options(-stdlib=libc++ -lc++abi)
endif()

if(TOLM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The web toolchain's libc++ 13 has coroutines only as <experimental/coroutine>, which its clang 14
# calls deprecated (for LLVM 15); src/platform/time/Coroutine.h picks what the library has.
if(EMSCRIPTEN)
  add_compile_options(-Wno-deprecated-experimental-coroutine)
endif()
