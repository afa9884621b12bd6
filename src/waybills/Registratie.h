#pragma once
namespace kk::vrachtbrieven {
// Registers this folder's screens and services with the core's registry.
void Registreer();
}
