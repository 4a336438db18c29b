/*
 * Opens the module's library and fills the object's function pointers by name, all of them or no
 * object at all. The pointers lead into the library, so they must not be called once the
 * ModuleLibrary is destroyed.
 */
#include "host/ModuleLibrary.h"

#include <dlfcn.h>
#include <type_traits>

// The handle is not null here: TryLoad makes an object only after dlopen succeeded.
ModuleLibrary::~ModuleLibrary()
{
    dlclose(m_handle);
}

std::unique_ptr<ModuleLibrary> ModuleLibrary::TryLoad(const std::string& path, std::string& error)
{
    // Local: the module's names never stand in for anything of the host's.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = reason ? reason : "cannot load " + path;
        return nullptr;
    }
    // Owned before the lookups, so the early return below unloads the library. The private
    // constructor rules out make_unique.
    std::unique_ptr<ModuleLibrary> module(new ModuleLibrary(handle));
    bool complete = true;
    auto find = [&](auto& function, const char* name) {
        void* symbol = dlsym(handle, name);
        if (!symbol) {
            // Gathers the missing names as "A, B", so error must come in empty.
            error += std::string(error.empty() ? "" : ", ") + name;
            complete = false;
        }
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(symbol);
    };
    find(module->InitializeScriptForms, kInitializeScriptFormsName);
    find(module->ShowExerForm, kShowExerFormName);
    find(module->GetExerFormAddress, kGetExerFormAddressName);
    find(module->GetPropFormAddress, kGetPropFormAddressName);
    find(module->GetPanelAddress, kGetPanelAddressName);
    find(module->FinalizeScriptForms, kFinalizeScriptFormsName);
    find(module->GetScriptInfo, kGetScriptInfoName);
    find(module->SetCallbackFunction, kSetCallbackFunctionName);
    if (!complete) {
        error = path + " does not export " + error;
        return nullptr;
    }
    return module;
}
