// Compiled on its own by the test kolomconstanten, with the sanitizer build's options: the column
// widths that constant expressions take must stay constant there too, or that build stops in
// every folder that includes the columns.
#include "schema/Kolommen.h"

static_assert(kk::schema::Figuurkolombreedte[0] == 210 && kk::schema::Figuurkolombreedte[3] == 70);
// Names in any case, in either list of tables.
static_assert(kk::schema::Tekstbreedte("p0", "Deel2") == 210);
static_assert(kk::schema::Tekstbreedte("vrachtbriefregel", "numid") == 11);
static_assert(kk::schema::Decimalen("VOORRAADMUTATIE", "GEWICHT") == 2);
// A column of another type, an unknown column, an unknown table: none.
static_assert(kk::schema::Tekstbreedte("DIAMETER", "KORR") == 0 && kk::schema::Decimalen("DIAMETER", "KORR") == 2);
static_assert(kk::schema::Decimalen("DIAMETER", "NUMID") == 0);
static_assert(kk::schema::Tekstbreedte("DIAMETER", "DEEL1") == 0 && kk::schema::Decimalen("DIAMETER", "GEEN") == 0);
static_assert(kk::schema::Tekstbreedte("GEEN", "NUMID") == 0 && kk::schema::Decimalen("GEEN", "KORR") == 0);
