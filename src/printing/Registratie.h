#pragma once
namespace kk::afdrukken {
// Registers this folder's screens and services with the core's registry.
void Registreer();
}
