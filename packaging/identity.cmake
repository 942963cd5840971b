# Writes a program's identity as C++ (cmake -P): its name, its desktop entry's name and its
# window icon's pictures (PNG bytes), registered before main (framework/ProgramIdentity.h).
# -DNAME=<program> -DDESKTOP_ID=<entry without .desktop> -DPNGS=<png|png...> -DOUT=<file.cpp>
# (the pictures separated by "|": a list's ";" does not survive a build tool's command line).
set(_arrays "")
set(_list "")
set(_i 0)
string(REPLACE "|" ";" PNGS "${PNGS}")
foreach(_png IN LISTS PNGS)
  if(NOT EXISTS "${_png}")
    message(FATAL_ERROR "identity.cmake: no picture ${_png}")
  endif()
  file(READ ${_png} _hex HEX)
  string(LENGTH "${_hex}" _len)
  math(EXPR _bytes "${_len} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _hex "${_hex}")
  string(APPEND _arrays "const unsigned char kIcon${_i}[${_bytes}] = {\n  ${_hex}\n};\n")
  string(APPEND _list "{kIcon${_i}, ${_bytes}}, ")
  math(EXPR _i "${_i} + 1")
endforeach()
file(WRITE ${OUT}.tmp "// Made by packaging/identity.cmake from the program's icons; do not edit.
#include \"framework/ProgramIdentity.h\"

namespace {
${_arrays}
const fw::IconPicture kIcons[] = {${_list}};
[[maybe_unused]] const bool kRegistered = fw::RegisterProgramIdentity({\"${NAME}\", \"${DESKTOP_ID}\", kIcons, ${_i}});
}  // namespace
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
