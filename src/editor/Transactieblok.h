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
    // What the reads of the block's own transaction see: the server's usual repeatable reads,
    // whose reads for a write lock what they pass; or each statement the rows committed when
    // it starts, read without locks, so that the block never waits for another workstation's
    // open transaction on rows it does not change.
    enum class Lezen { Herhaalbaar, Vastgelegd };

    explicit Transactieblok(kk::DbVerbinding& verbinding, Lezen lezen = Lezen::Herhaalbaar);  // throws kk::DbFout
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
