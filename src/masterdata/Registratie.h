#pragma once
namespace kk::stamtabellen {
// Registers this folder's screens and services with the core's registry.
void Registreer();
}
