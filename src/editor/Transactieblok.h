#pragma once
// One transaction around an action that writes many rows, so that it is all or nothing.
// Where the caller holds a transaction already, the block joins it and leaves its end to the
// caller: a second START TRANSACTION would commit the caller's work half done.
//
// Creating, altering or dropping a table ends a transaction on this server: such statements
// stay outside a block.

#include "core/Database.h"

namespace kk::editor {

class Transactieblok {
public:
    explicit Transactieblok(kk::DbVerbinding& verbinding);  // throws kk::DbFout
    ~Transactieblok();  // rolls back what was not committed
    void Commit();      // throws kk::DbFout
    Transactieblok(const Transactieblok&) = delete;
    Transactieblok& operator=(const Transactieblok&) = delete;

private:
    kk::DbVerbinding& verbinding;
    bool eigen = false;
    bool klaar = false;
};

} // namespace kk::editor
