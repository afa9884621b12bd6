#pragma once
namespace kk::vormen {
// Registers this folder's screens and services with the core's registry.
void Registreer();
}
