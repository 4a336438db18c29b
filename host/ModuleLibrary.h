#pragma once

#include "api/MirvelApi.h"

#include <memory>
#include <string>

// The module library, loaded with dlopen, and its eight functions found by their exported names.
// The host reaches the module through nothing else. Unloading it (the destructor) lets the module
// put its own application and screen objects back into the globals.
class ModuleLibrary {
public:
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // Nothing, and error set to the reason, when the file does not load or lacks a function.
    static std::unique_ptr<ModuleLibrary> TryLoad(const std::string& path, std::string& error);

    InitializeScriptFormsFunc InitializeScriptForms {};
    ShowExerFormFunc ShowExerForm {};
    GetExerFormAddressFunc GetExerFormAddress {};
    GetPropFormAddressFunc GetPropFormAddress {};
    GetPanelAddressFunc GetPanelAddress {};
    FinalizeScriptFormsFunc FinalizeScriptForms {};
    GetScriptInfoFunc GetScriptInfo {};
    SetCallbackFunctionFunc SetCallbackFunction {};

private:
    explicit ModuleLibrary(void* handle)
        : m_handle(handle)
    {
    }

    void* m_handle { nullptr };
};

// The module's file name; the host looks for it in its own folder.
inline constexpr char kModuleFileName[] = "libtyv_Mirvel.so";
