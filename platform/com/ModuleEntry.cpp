#include "platform/com/ModuleEntry.h"

#include <dlfcn.h>

namespace platform {

LoadedModule::~LoadedModule() {
  if (handle_ != nullptr) dlclose(handle_);
}

bool LoadedModule::Load(const std::string& path, std::string& error) {
  // The loader would stop at a NUL and load some other file.
  if (path.find('\0') != std::string::npos) {
    error = "cannot load " + path.substr(0, path.find('\0')) + "...: the path holds a NUL";
    return false;
  }
  // A bare name would make dlopen search the library path; a module is
  // always named by its path.
  const std::string p = path.find('/') == std::string::npos ? "./" + path : path;
  handle_ = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    error = "cannot load " + path + ": " + (why != nullptr ? why : "unknown error");
    return false;
  }
  return true;
}

void* LoadedModule::Find(const char* name, std::string& error) const {
  void* p = handle_ != nullptr ? dlsym(handle_, name) : nullptr;
  if (p == nullptr) error = std::string("the module has no entry point ") + name;
  return p;
}

}  // namespace platform
