#pragma once
namespace kk::drukwerk {
// Registers this folder's screens and services with the core's registry.
void Registreer();
}
