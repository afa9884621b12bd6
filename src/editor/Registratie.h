#pragma once
namespace kk::editor {
// Registers this folder's screens and services with the core's registry.
void Registreer();
}
