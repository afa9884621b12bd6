#pragma once
namespace kk::lijsten {
// Registers this folder's screens with the core's registry.
void Registreer();
}
