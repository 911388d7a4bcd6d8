// Loads the very file that ships, whose path is in the macro MODULE.

#include <stdexcept>

#include "tests/host/stand_in.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

void* stand_in::module_export(const char* name) {
#ifdef _WIN32
  static const HMODULE library = LoadLibraryW(L"" MODULE);
  void* address = library ? reinterpret_cast<void*>(GetProcAddress(library, name)) : nullptr;
#else
  static void* const library = dlopen(MODULE, RTLD_NOW);
  void* address = library ? dlsym(library, name) : nullptr;
#endif
  if (!address) throw std::runtime_error(std::string("cannot load ") + name + " from " MODULE);
  return address;
}
