// platform/com/ModuleEntry.h - a shared library loaded to call its exports.
#pragma once

#include <string>

namespace platform {

/// Loads a module with dlopen and finds its exported functions. The module
/// stays loaded while the object lives. Move-only: one owner per load.
class LoadedModule {
 public:
  LoadedModule() = default;
  LoadedModule(LoadedModule&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  LoadedModule& operator=(LoadedModule&&) = delete;
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;
  ~LoadedModule();

  /// False with `error` (the path and the loader's message) when the module
  /// cannot be loaded; a path holding a NUL is refused.
  bool Load(const std::string& path, std::string& error);
  /// The export `name` as function type F, or null with `error` set.
  template <class F>
  F Entry(const char* name, std::string& error) const {
    return reinterpret_cast<F>(Find(name, error));
  }

 private:
  void* Find(const char* name, std::string& error) const;
  void* handle_ = nullptr;
};

}  // namespace platform
