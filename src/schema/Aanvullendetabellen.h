#pragma once
// Tables the waybills and the stock use that the table definitions do not hold.
#include <QStringList>

namespace kk { class DbVerbinding; }

namespace kk::schema {
// Creates VRACHTBRIEFREGEL, VOORRAADMUTATIE, VOORRAADFOUTEN, WEKEN, KLANT, BON and CONSTRUCTIE
// where they are missing; tables that exist are left as they are. Throws kk::DbFout.
void AanvullendeTabellenMaken(kk::DbVerbinding& verbinding);
// Their names, in the order they are made.
QStringList AanvullendeTabellen();
}
