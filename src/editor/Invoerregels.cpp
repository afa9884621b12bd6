/*
 * Decides what an edit box does with each key, given the box's Tekst index and the state passed in
 * as Toetsstand. A key can be refused, changed (upper case, '*'), or made to replace the box's
 * text. The file also turns screen texts into millimetre values and into the post's shape strings,
 * and derives the two-letter processing code from a shape's segment lengths.
 */
#include "editor/Invoerregels.h"
#include "core/modAlgemeen.h"

#include "core/Eenheid.h"
#include "core/Opmaak.h"
#include "editor/Editorvelden.h"
#include "editor/Getallen.h"
#include "editor/Postrecords.h"
#include "shapes/Vormfiguur.h"

#include <cmath>

namespace kk::editor {

namespace {

// A linear scan of the list; false for an empty list.
bool In(int index, std::initializer_list<int> lijst)
{
    for (int i : lijst)
        if (i == index) return true;
    return false;
}

// Upper case for ASCII letters only; any other character comes back unchanged.
QChar Hoofdletter(QChar c) { return c >= 'a' && c <= 'z' ? QChar(c.unicode() - 32) : c; }

// Boxes whose first key replaces what they hold: every box that shows one value, a number, a
// date or a code. A key added to a shown number makes another number ("60" typed before the
// "0" of a half circle read as 600); only the free texts take keys where the cursor stands.
bool Vervangt(int index)
{
    // The ranges lean on the box numbering: 501–550 is the shape grid and 701–704 the spiral
    // boxes.
    if (index >= Postvak::EersteCel && index <= Postvak::LaatsteCel) return true;
    if (index >= Onderdeelvak::AANVANG && index <= Onderdeelvak::GESCHAT) return true;
    if (index >= Knikkaartvak::MAKER && index <= Knikkaartvak::LDATUM) return true;
    if (index >= Postvak::BUIGD && index <= Postvak::NGEWICHT) return true;
    if (index >= Postvak::Netlengte && index <= Postvak::Netbreedte) return true;
    if (index >= Postvak::Spiraaldiameter && index <= Postvak::Windingen) return true;
    return In(index, {Projectvak::NUMID, Projectvak::STARTPR, Projectvak::EINDEPR, Projectvak::GESCHGW,
                      Projectvak::SOORTGW, Projectvak::GELEV_GW, Onderdeelvak::NUMID, Knikkaartvak::NUMID,
                      Postvak::NUMID, Postvak::EGEWICHT, Postvak::KNIPBEW, Postvak::Halvecirkel,
                      Postvak::Kwartlengte, Postvak::Kwartradius});
}

// Reads a box's text as shown, with a decimal comma, by switching its decimal sign before Val.
double Schermgetal(const QString& tekst) { return modAlgemeen::Val(modKnikkaarten::WisselDecimaalteken(tekst)); }

} // namespace

bool IsJaNeeveld(int index)
{
    return In(index, {Projectvak::NETTOJN, Knikkaartvak::PRELAS, Postvak::HULPWAP, Postvak::LAS});
}

bool NeemtGeenToetsen(int index, const Toetsstand& stand)
{
    // Every box from 301 up counts, so the grid (501+) and the sub-frames (420+, 701+) lock along
    // with the post level (401+).
    return (stand.vergrendeld && index >= Nummervak(3)) || (stand.vrachtSlot && index >= Nummervak(4));
}

Toetsuitkomst Toetsfilter(int index, QChar teken, const Toetsstand& stand)
{
    Toetsuitkomst u;
    u.teken = teken;
    // The save writes texts between double quotes, so a quote is refused in every box.
    if (teken == '"' || NeemtGeenToetsen(index, stand)) {
        u.geweigerd = true;
        return u;
    }
    // Only the first key since the box was last filled may replace its text.
    const bool eerste = !stand.getypt;
    if (IsJaNeeveld(index)) {
        const QChar c = Hoofdletter(teken);
        u.geweigerd = c != 'J' && c != 'N';
        u.teken = c;
        u.legen = true;
        // getypt is left as it was, so every J or N replaces the single letter.
        u.getypt = stand.getypt;
        return u;
    }
    if (index == Postvak::NUMMER) {
        const QChar c = Hoofdletter(teken);
        const bool letter = c == 'D' || c == 'N' || c == 'P' || c == 'S';
        u.geweigerd = !(letter || c.unicode() == Terugtoets || (c >= '0' && c <= '9'));
        u.teken = c;
        // A letter always replaces the whole text; a digit does so only as the first key.
        u.legen = eerste || letter;
        return u;
    }
    if (index == Postvak::AANTAL) {
        const bool maal = teken == 'X' || teken == 'x' || teken == '*';
        u.geweigerd = !(maal || teken.unicode() == Terugtoets || (teken >= '0' && teken <= '9'));
        // An 'x' or 'X' counts as the multiplication sign, so typing "3x4" shows "3*4".
        u.teken = maal ? QChar('*') : teken;
        u.legen = eerste;
        return u;
    }
    if (index == Postvak::BUIGBEW) {
        // The box keeps one character: every key replaces it.
        u.teken = Hoofdletter(teken);
        u.legen = true;
        // The state stays at "not typed", so the next key also counts as the first.
        u.getypt = false;
        return u;
    }
    if (In(index, {Projectvak::AFLPOST, Projectvak::MAKERID, Postvak::DIAMETER})) {
        u.teken = Hoofdletter(teken);
        u.legen = eerste;
        return u;
    }
    if (index == Knikkaartvak::AANTAL) {
        // A schedule whose PRELAS is "N" takes no count.
        u.geweigerd = stand.prelas == QLatin1String("N");
        u.legen = eerste;
        return u;
    }
    u.legen = eerste && Vervangt(index);
    return u;
}

QString CelMillimeters(const QString& celtekst, int eenheid)
{
    // The cell times the unit's divisor, laid out with the mask ####0: with a divisor of 10, "2,5"
    // becomes "25".
    return modAlgemeen::Opmaken(Puntgetal(Schermgetal(celtekst) * modKnikkaarten::Lengtedeler(eenheid)), QStringLiteral("####0"));
}

QString ZetFiguurveld(const QString& vormfiguur, int segment, int van, const QString& waarde)
{
    // A 0-based offset: segment 2 with van 3 starts at Figuurdeel::Lengte + 2.
    const qsizetype plaats = qsizetype(segment - 1) * Figuurdeel::Lengte + van - 1;
    // A value that would run past the end of the string, or a segment below 1, leaves the string
    // unchanged.
    if (segment < 1 || plaats + waarde.size() > vormfiguur.size()) return vormfiguur;
    QString uit = vormfiguur;
    uit.replace(plaats, waarde.size(), waarde);
    return uit;
}

QString LengteCelTonen(const QString& celtekst)
{
    const QString plat = modAlgemeen::GetalTekst(Schermgetal(celtekst)).trimmed();
    // A number longer than five characters keeps its full text and is shown with a decimal comma;
    // shorter ones go through Getal5.
    if (plat.size() > 5) return modKnikkaarten::WisselDecimaalteken(plat);
    return modKnikkaarten::Getal5(celtekst);
}

QString SchuineLengte(const QString& eerste, const QString& tweede)
{
    const double a = modAlgemeen::Val(eerste), b = modAlgemeen::Val(tweede);
    // For example, 300 and 400 give "500".
    return modAlgemeen::Opmaken(Puntgetal(std::sqrt(a * a + b * b)), QStringLiteral("####0"));
}

QString SpiraalUitVelden(const QString& diameter, const QString& windingen, const QString& spoed,
                         const QString& lengte, int eenheid)
{
    // Only the lengths are scaled: the number of windings is a count.
    const double u = modKnikkaarten::Lengtedeler(eenheid);
    return Spiraalrecord(Schermgetal(diameter) * u, Schermgetal(windingen), Schermgetal(spoed) * u, Schermgetal(lengte) * u);
}

QString HalvecirkelUitVeld(const QString& diameter, int eenheid)
{
    return Halvecirkelrecord(Schermgetal(diameter) * modKnikkaarten::Lengtedeler(eenheid));
}

QString KwartcirkelUitVelden(const QString& lengte, const QString& radius, int eenheid)
{
    const double u = modKnikkaarten::Lengtedeler(eenheid);
    return Kwartcirkelrecord(Schermgetal(lengte) * u, Schermgetal(radius) * u);
}

QString AutomatischeCodes(const QString& bewerkingscode, const QString& vormfiguur, const QString& diameter,
                          const std::array<QString, 11>& lengteCel, int eenheid)
{
    const double u = modKnikkaarten::Lengtedeler(eenheid);
    // Padded to two characters so that code[1] exists: an empty code becomes two blanks.
    QString code = bewerkingscode.leftJustified(2, ' ');
    // The segment count comes from the shape string's length, rounded to whole segments.
    const int delen = int(std::lround(vormfiguur.size() / double(Figuurdeel::Lengte)));
    code[1] = 'M';
    if (modAlgemeen::Val(diameter) <= 16) {
        if (delen == 2) {
            // For example, a diameter of 12 with segments of 1200 and 1000 mm totals 2200, which
            // is at most 2500, so the code is 'A'.
            if ((modAlgemeen::Val(lengteCel[1]) + modAlgemeen::Val(lengteCel[2])) * u <= 2500) code[1] = 'A';
        } else {
            code[1] = 'A';
            // Only the segments of the shape: the cells of the others may hold anything.
            for (int k = 1; k <= std::min(delen, 10); ++k)
                if (modAlgemeen::Val(lengteCel[k]) * u > 2000) code[1] = 'M';
        }
    }
    // An 'A' also sets the first letter to 'N'.
    if (code[1] == 'A') code[0] = 'N';
    // This runs last, so for a one-segment shape it overrides whatever the length checks chose.
    if (vormfiguur.size() == Figuurdeel::Lengte) {
        // A straight bar is cut and not bent.
        code[0] = 'J';
        code[1] = ' ';
    }
    return code;
}

} // namespace kk::editor
