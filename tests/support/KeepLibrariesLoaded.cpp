// Linked into every test of the sanitizer build. LeakSanitizer looks for leaks after Qt has
// unloaded its plug-ins at exit, and memory a plug-in (or a library it opened, such as a GL
// driver) still referenced from its own globals then counts as leaked, without a module name
// that a suppression could match: whether a test passes would depend on which outside library
// the machine happens to load. Libraries stay mapped until the process ends, as they would on
// a plain exit, so only memory that nothing points at is reported, and it is reported with the
// name of the library that allocated it.
#include <dlfcn.h>

extern "C" __attribute__((visibility("default"))) int dlclose(void*) { return 0; }
