#pragma once
// Tables the waybills, the stock and the saves use that the table definitions do not hold.
#include <QString>
#include <QStringList>

namespace kk { class DbVerbinding; }

namespace kk::schema {
// Creates VRACHTBRIEFREGEL, VOORRAADMUTATIE, VOORRAADFOUTEN, WEKEN, KLANT, BON, CONSTRUCTIE and
// OPSLAGMERK (the saves' marks) where they are missing; tables that exist are left as they are.
// Throws kk::DbFout.
void AanvullendeTabellenMaken(kk::DbVerbinding& verbinding);
// What every normal start does with the tables: makes the missing ones as above and drops
// those a killed import or upgrade left, unless one runs now. Throws kk::DbFout.
void TabellenBijStart(kk::DbVerbinding& verbinding);
// The definition text of one of them as the table check reads it ("Create table NAME(...)",
// its columns only); empty for any other name.
QString AanvullendeDefinitie(const QString& naam);
// The statement that makes one of them when it is missing, with its look-up index; empty for
// any other name.
QString AanvullendeAanmaakopdracht(const QString& naam);
// Their names, in the order they are made.
QStringList AanvullendeTabellen();
}
