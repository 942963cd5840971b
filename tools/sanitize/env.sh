# Sanitizer settings shared by tools/sanitize.sh and tools/monkey.sh (sourced, with the
# repository root as its argument). The first finding stops the process with an error;
# leaks are checked, less the few that belong to Qt's and fontconfig's own libraries
# (listed in lsan.supp), which are not built with the sanitizers.
_san_root=${1:-$PWD}
# intercept_tls_get_addr=0: GCC 12's runtime guesses the place and size of a loaded library's
# thread-local block from the 16 bytes before it when the block starts 16 bytes past a page
# boundary (a layout of C libraries before 2.25); with today's C library that is a heap chunk
# header, and the leak checker's tracer crashes at exit. Without the guess the blocks are
# ordinary heap blocks, reached through the C library's own table, so leaks are still found
# (tests/sanitizer checks the crash is gone).
export ASAN_OPTIONS="intercept_tls_get_addr=0:halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=0:strict_string_checks=0:check_initialization_order=1:print_summary=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1:suppressions=$_san_root/tools/sanitize/ubsan.supp"
export LSAN_OPTIONS="suppressions=$_san_root/tools/sanitize/lsan.supp:print_suppressions=0"
unset _san_root
