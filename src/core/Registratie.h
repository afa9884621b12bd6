#pragma once
namespace kk::kern {
// Registers this folder's screens and services with the core's registry.
void Registreer();
}
