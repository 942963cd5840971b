# Sanitizer settings shared by tools/sanitize.sh and tools/monkey.sh (sourced, with the
# repository root as its argument). The first finding stops the process with an error;
# leaks are checked, less the few that belong to Qt's and fontconfig's own libraries
# (listed in lsan.supp), which are not built with the sanitizers.
_san_root=${1:-$PWD}
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=0:strict_string_checks=0:check_initialization_order=1:print_summary=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1:suppressions=$_san_root/tools/sanitize/ubsan.supp"
export LSAN_OPTIONS="suppressions=$_san_root/tools/sanitize/lsan.supp:print_suppressions=0"
unset _san_root
