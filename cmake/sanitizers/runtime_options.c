/* Linked into every executable of the sanitizer build (VORN_SANITIZE): the sanitizers'
 * default options, so a plain `ctest` in that build runs the way CI does. Options given in
 * ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS still win. */
#include <stddef.h>

#ifndef VORN_LSAN_SUPPRESSIONS
#error "VORN_LSAN_SUPPRESSIONS names the leak suppressions file"
#endif

const char* __asan_default_options(void) {
  return "detect_leaks=1:strict_string_checks=1:check_initialization_order=1:strict_init_order=1";
}

const char* __lsan_default_options(void) { return "suppressions=" VORN_LSAN_SUPPRESSIONS ":print_suppressions=0"; }

const char* __ubsan_default_options(void) { return "print_stacktrace=1:halt_on_error=1"; }

/* Libraries loaded at run time (Mesa's GL driver, through libGL or libEGL) stay loaded until
 * the process ends: the leak check runs at exit, and a library unloaded before it shows as
 * "<unknown module>", which no suppression can name. */
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
