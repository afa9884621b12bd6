#pragma once
namespace kk::zoeken {
// Registers this folder's screens and the key look-up with the core's registry.
void Registreer();
}
