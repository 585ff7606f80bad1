# OpenAL on the web is emscripten's own (Web Audio underneath), linked with -lopenal. Emscripten's
# find module gives only the variables; this one also gives the OpenAL::OpenAL target that
# CMake's own module has, so the desktop build's find_package(OpenAL) works unchanged.
set(OPENAL_FOUND TRUE)
set(OpenAL_FOUND TRUE)
set(OPENAL_INCLUDE_DIR "${EMSCRIPTEN_SYSROOT}/include")
set(OPENAL_LIBRARY "-lopenal")
set(OPENAL_VERSION_STRING "1.1")
if(NOT TARGET OpenAL::OpenAL)
  add_library(OpenAL::OpenAL INTERFACE IMPORTED)
  set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_LIBRARIES "-lopenal")
endif()
