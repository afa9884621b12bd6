/*
 * Describes the boxes of each editor level as Veldbeschrijving values: column, value form, column
 * length, place, label place, mask, and the save rule Bewaartekst applies. The builders P, F and
 * Post fill the shared fields and derive label place and alignment, while MetBewaarregel and
 * Verborgen adjust a built description. Niveauvelden picks a level's list, and its order matters.
 * Laadkolommen takes the counted columns in that order, AantalGetelde counts them, and Maskervak
 * and Maskerpositie map between a post box and its 1-based place. Deelraamvelden describes
 * sub-frame boxes, which have no column.
 */
#include "editor/Editorvelden.h"

#include "core/Opmaak.h"
#include "editor/Postberekening.h"
#include "editor/Postrecords.h"
#include "schema/Kolommen.h"

#include <algorithm>

namespace kk::editor {

namespace {

using V = Waardevorm;

// A box of a text column keeps, and its save cuts to, what the column holds; a box that shows a
// number, a date or a number column has no limit of its own.
int Veldkolomlengte(std::string_view tabel, const char* kolom, V vorm)
{
    // Only the form Getal is decided here, as 0. For every other form, the column's text width in
    // the schema decides.
    return vorm == V::Getal ? 0 : kk::schema::Tekstbreedte(tabel, kolom);
}

Veldbeschrijving Beschrijf(std::string_view tabel, int box, const char* kolom, V vorm, int links, int boven, int breedte,
                      const char* label, const char* masker)
{
    Veldbeschrijving v;
    v.box = box;
    v.kolom = kolom;
    v.vorm = vorm;
    v.kolomlengte = Veldkolomlengte(tabel, kolom, vorm);
    // The box length starts equal to the column length. Callers shorten it, for example to the
    // project number setting, to 0 for the part number, or to 5 for the diameter.
    v.lengte = v.kolomlengte;
    v.masker = QString::fromLatin1(masker);
    v.links = links;
    v.boven = boven;
    v.breedte = breedte;
    v.label = label;
    // Boxes in the right column (left at 7680 or more) get their label at 5880, and all others at
    // 120. For example, box 16 gives 5880 and box 2 gives 120.
    v.labelLinks = links >= 7680 ? 5880 : 120;
    // Any box with a mask is right-aligned.
    v.rechts = !v.masker.isEmpty();
    // A date box gets the date save rule by itself, without MetBewaarregel.
    if (vorm == V::Datum) v.bewaar = Bewaarregel::Datum;
    return v;
}

// A field of the project level: the boxes on the right have their labels at 5880.
Veldbeschrijving P(int box, const char* kolom, V vorm, int links, int boven, int breedte, const char* label,
                   const char* masker = "")
{
    return Beschrijf("PROJECT", box, kolom, vorm, links, boven, breedte, label, masker);
}

// A field of a level frame: its label at the frame's left edge.
Veldbeschrijving F(std::string_view tabel, int box, const char* kolom, V vorm, int boven, int breedte, const char* label,
                   const char* masker = "")
{
    // Every frame box sits at 1920 with its label at 0 and is never right-aligned, even with a
    // mask such as "00".
    Veldbeschrijving v = Beschrijf(tabel, box, kolom, vorm, 1920, boven, breedte, label, masker);
    v.labelLinks = 0;
    v.rechts = false;
    return v;
}

// A field of the post level, placed in one of its three columns.
Veldbeschrijving Post(int box, const char* kolom, V vorm, int links, int boven, int breedte, const char* label,
                      const QString& masker = QString())
{
    Veldbeschrijving v;
    v.box = box;
    v.kolom = kolom;
    v.vorm = vorm;
    // Post column widths are measured against the schema table P0.
    v.kolomlengte = Veldkolomlengte("P0", kolom, vorm);
    v.lengte = v.kolomlengte;
    v.masker = masker;
    v.links = links;
    v.boven = boven;
    v.breedte = breedte;
    v.label = label;
    // Label place by column: 1920 gives 0, 8160 gives 6360, and any other column (here 10560)
    // gives 8760.
    v.labelLinks = links == 1920 ? 0 : links == 8160 ? 6360 : 8760;
    // Alignment here goes by box number, not by mask: boxes 404, 405 and 409 to 413 are
    // right-aligned.
    v.rechts = (box >= 404 && box <= 405) || (box >= 409 && box <= 413);
    return v;
}

// A field whose text the save first makes whole by the rule.
Veldbeschrijving MetBewaarregel(Veldbeschrijving v, Bewaarregel regel, const char* standaard = nullptr)
{
    v.bewaar = regel;
    // A null default stays null, and Bewaartekst then reads it as an empty text.
    v.standaard = standaard;
    return v;
}

// A box of a sub-frame of the post level: not a column of its own, its label at the given place.
Veldbeschrijving Deelvak(int box, int links, int boven, int breedte, const char* label, int labelLinks, int labelBreedte,
                         const QString& masker = QString())
{
    Veldbeschrijving v;
    v.box = box;
    v.masker = masker;
    v.links = links;
    v.boven = boven;
    v.breedte = breedte;
    v.label = label;
    v.labelLinks = labelLinks;
    v.labelBreedte = labelBreedte;
    // The kolom and length stay unset and the box is not counted, so the loader never asks a
    // column for it.
    v.geteld = false;
    return v;
}

Veldbeschrijving Verborgen(Veldbeschrijving v)
{
    // A hidden field has no form and is not counted, so it is neither loaded nor written.
    v.vorm = V::Geen;
    v.geteld = false;
    v.verborgen = true;
    return v;
}

std::vector<Veldbeschrijving> Projectvelden(const Veldinstellingen& s)
{
    // The box width uses at least 1, so it is never zero. A setting of 6 gives 720, and a setting
    // of 0 gives 120.
    const int nummer = std::max(s.projectnummer, 1);
    Veldbeschrijving numid = P(1, "NUMID", V::Tekst, 1920, 120, nummer * 120, "Projektnummer");
    // The box length keeps the raw setting, so 0 stays 0.
    numid.lengte = s.projectnummer;
    Veldbeschrijving adres = P(13, "AFLADRE", V::VrijeTekst, 1920, 4440, 3975, "Afleveradres");
    adres.labelLinks = 600;
    adres.labelBreedte = 1095;
    Veldbeschrijving gewicht = P(30, "GELEV_GW", V::Getal, 7680, 840, 1575, "Geleverd gewicht", "#########0.00");
    // Shown outside the counted range: the loader fills it on its own.
    gewicht.geteld = false;
    gewicht = MetBewaarregel(gewicht, Bewaarregel::GeenCijfers, "0,00");
    Veldbeschrijving netto = P(18, "NETTOJN", V::VrijeTekst, 7680, 1920, 375, "Netto J/N");
    netto = MetBewaarregel(netto, Bewaarregel::Blank, "N");
    Veldbeschrijving btw = Verborgen(P(27, "BTWKODE", V::Geen, 7680, 5160, 375, "Kode BTW"));
    return {
        numid,
        P(2, "OMSCHRY", V::VrijeTekst, 1920, 480, 3855, "Omschrijving"),
        P(3, "AANNEME", V::VrijeTekst, 1920, 840, 3885, "Aannemer"),
        P(4, "TELAANN", V::VrijeTekst, 1920, 1200, 1605, "Telefoon aannemer"),
        P(5, "FAXAANN", V::VrijeTekst, 1920, 1560, 1575, "Fax aannemer"),
        P(6, "CONAANN", V::VrijeTekst, 1920, 1920, 3975, "Contact persoon aann."),
        P(7, "UITVOER", V::VrijeTekst, 1920, 2280, 3975, "Uitvoerder"),
        P(8, "TELUITV", V::VrijeTekst, 1920, 2640, 1575, "Telefoon uitvoerder"),
        P(9, "CONSTRU", V::VrijeTekst, 1920, 3000, 3975, "Constructeur"),
        P(10, "TELCONS", V::VrijeTekst, 1920, 3360, 1575, "Telefoon constructeur"),
        P(11, "STARTPR", V::Datum, 1920, 3720, 1575, "Startdatum"),
        P(12, "EINDEPR", V::Datum, 1920, 4080, 1575, "Einddatum"),
        adres,
        P(14, "AFLPOST", V::VrijeTekst, 1920, 4800, 855, "- postkode"),
        P(15, "AFLPLAA", V::VrijeTekst, 2880, 4800, 3015, nullptr),
        MetBewaarregel(P(16, "GESCHGW", V::Getal, 7680, 1200, 1575, "Geschat gewicht", "####0"), Bewaarregel::GeenCijfers, "0"),
        MetBewaarregel(P(17, "SOORTGW", V::Getal, 7680, 1560, 1575, "Soort.gewicht", "0.000000"), Bewaarregel::GeenCijfersOfNul,
               "0,007850"),
        netto,
        P(19, "MAKERID", V::VrijeTekst, 7680, 2280, 375, "Knikkaartenmaker"),
        P(20, "REFEREN", V::VrijeTekst, 7680, 2640, 1575, "Referentie klant"),
        P(21, "VRYTXT1", V::VrijeTekst, 7680, 3000, 3855, "Vrije tekst 1"),
        P(22, "VRYTXT2", V::VrijeTekst, 7680, 3360, 3855, "Vrije tekst 2"),
        // The price, customer and VAT columns are not shown and not written.
        Verborgen(P(23, "KGSPR", V::Geen, 7680, 3720, 1575, "KG - prijs", "###0.00")),
        Verborgen(P(24, "TONPR", V::Geen, 7680, 4080, 1575, "Ton - prijs", "#######0.00")),
        Verborgen(P(25, "TOTPR", V::Geen, 7680, 4440, 1575, "Totaal prijs", "#######0.00")),
        Verborgen(P(26, "KLANT", V::Geen, 7680, 4800, 1575, "Klant", "0000")),
        btw,
        Verborgen(P(28, "BTWPERC", V::Geen, 7680, 5520, 1575, "Percentage", "#0.00")),
        Verborgen(P(29, "LOONPER", V::Geen, 7680, 5880, 1575, "Deel loonkosten", "#0.00")),
        gewicht,
    };
}

std::vector<Veldbeschrijving> Onderdeelvelden()
{
    Veldbeschrijving nummer = F("ONDERDEEL", 101, "NUMID", V::Tekst, 60, 615, "Onderdeelnummer", "00");
    // The part number box gets no length of its own.
    nummer.lengte = 0;
    return {
        nummer,
        F("ONDERDEEL", 102, "OMSCHRIJVING", V::VrijeTekst, 420, 3855, "Omschrijving"),
        MetBewaarregel(F("ONDERDEEL", 103, "AANVANG", V::Datum, 780, 1575, "Startdatum"), Bewaarregel::Tonen),
        MetBewaarregel(F("ONDERDEEL", 104, "LOOPTIJD", V::Getal, 1140, 375, "Looptijd", "#0"), Bewaarregel::Tonen),
        MetBewaarregel(F("ONDERDEEL", 105, "GESCHAT", V::Getal, 1500, 1575, "Geschat gewicht", "####0"), Bewaarregel::Tonen),
        // The price columns are not shown and not written.
        Verborgen(F("ONDERDEEL", 106, "KGSPR", V::Geen, 1920, 1300, "KG - prijs", "###0.00")),
        Verborgen(F("ONDERDEEL", 107, "TONPR", V::Geen, 2280, 1300, "Ton - prijs", "#######0.00")),
        Verborgen(F("ONDERDEEL", 108, "TOTPR", V::Geen, 2640, 1300, "Totaal prijs", "#######0.00")),
    };
}

std::vector<Veldbeschrijving> Tekeningvelden()
{
    return {
        F("TEKENING", 201, "NUMID", V::Tekst, 60, 1575, "Tekening"),
        F("TEKENING", 202, "REVISIE", V::Tekst, 420, 375, "Revisie"),
        F("TEKENING", 203, "OMSCHRIJVING", V::VrijeTekst, 780, 3000, "Omschrijving"),
        F("TEKENING", 204, "BINNEN", V::Datum, 1140, 1575, "Datum binnen"),
        F("TEKENING", 205, "TEKEN", V::Datum, 1500, 1575, "Datum tekening"),
    };
}

std::vector<Veldbeschrijving> Knikkaartvelden()
{
    return {
        F("KNIKKAART", 301, "NUMID", V::Tekst, 60, 615, "Knikkaartnummer"),
        F("KNIKKAART", 302, "OMSCHRIJVING", V::VrijeTekst, 420, 3855, "Omschrijving"),
        F("KNIKKAART", 303, "TEKENING", V::VrijeTekst, 780, 1575, "Tekening"),
        F("KNIKKAART", 304, "MAKER", V::VrijeTekst, 1140, 375, "Knikkaartenmaker"),
        // The dates as shown, "dd-mm-yy".
        F("KNIKKAART", 305, "CDATUM", V::VrijeTekst, 1440, 1095, "Aanmaakdatum"),
        F("KNIKKAART", 306, "LDATUM", V::VrijeTekst, 1860, 1095, "Leverdatum"),
        MetBewaarregel(F("KNIKKAART", 307, "PRELAS", V::Tekst, 2220, 255, "Prelas"), Bewaarregel::JaNee),
        MetBewaarregel(F("KNIKKAART", 308, "AANTAL", V::Getal, 2580, 615, "Aantal", "##0"), Bewaarregel::Nul, "1"),
    };
}

std::vector<Veldbeschrijving> Postvelden(const Veldinstellingen& s)
{
    const QString lengte = Lengtemasker(s.eenheid);
    const QString gewicht = QStringLiteral("######0.00");
    Veldbeschrijving las = Post(418, "LAS", V::Tekst, 8160, 3960, 375, "Lasbewerking");
    // The box takes a code of five characters at most; the column has room for more.
    Veldbeschrijving diameter = Post(403, "DIAMETER", V::Tekst, 8160, 240, 615, "Dia/Net/Sup/Con");
    diameter.lengte = 5;
    // Without welding the box is not shown, and the save writes "N".
    las.geteld = s.lassen;
    // With welding the box is saved as J or N. Without it, "N" is always saved.
    las.bewaar = s.lassen ? Bewaarregel::JaNee : Bewaarregel::Nee;
    return {
        Post(401, "NUMID", V::Tekst, 1920, 60, 615, "Postnummer"),
        Post(402, "NUMMER", V::Tekst, 1920, 480, 375, "Vormfiguur"),
        diameter,
        Post(404, "EGEWICHT", V::Getal, 8160, 600, 975, "Gewicht", gewicht),
        Post(405, "AANTAL", V::Tekst, 8160, 960, 855, "Aantal"),
        Post(406, "KNIPBEW", V::Tekst, 8160, 1320, 375, "Knipbewerking"),
        Post(407, "BUIGBEW", V::Tekst, 8160, 1680, 375, "Buigbewerking"),
        Post(408, "BUIGD", V::Tekst, 8160, 2040, 975, "Buigdoorn"),
        Post(409, "LENGTE", V::Lengte, 10560, 600, 975, "Lengte", lengte),
        Post(410, "KLENGTE", V::Lengte, 10560, 960, 975, "Kniplengte", lengte),
        Post(411, "KLENGTE2", V::Lengte, 10560, 1320, 975, "Kniplengte", lengte),
        Post(412, "BGEWICHT", V::Getal, 10560, 1680, 975, "Bruto gewicht", gewicht),
        Post(413, "NGEWICHT", V::Getal, 10560, 2040, 975, "Netto gewicht", gewicht),
        Post(414, "KLEUR", V::Tekst, 8160, 2520, 495, "Kleur"),
        MetBewaarregel(Post(415, "HULPWAP", V::Tekst, 8160, 2880, 375, "Hulpwapening"), Bewaarregel::AlleenJa),
        Post(416, "BESTEMMING", V::VrijeTekst, 8160, 3240, 3500, "Bestemming"),
        Post(417, "OPMERKING", V::VrijeTekst, 8160, 3600, 3500, "Opmerking"),
        las,
    };
}

} // namespace

std::vector<Veldbeschrijving> Deelraamvelden(Deelraam raam, const Veldinstellingen& s)
{
    switch (raam) {
    case Deelraam::Net: {
        // The net's length and width boxes share one mask, which depends on the unit.
        const QString maat = Netmasker(s.eenheid);
        return {
            Deelvak(Postvak::Nettype, 1320, 480, 735, ".Nettype", 0, 1200),
            Deelvak(Postvak::Hoofdwapening, 1320, 840, 1335, ".HW", 0, 1200),
            Deelvak(Postvak::Verdeelwapening, 3600, 840, 1335, ".VW", 2880, 700),
            Deelvak(Postvak::Netlengte, 1320, 1200, 615, ".Lengte", 0, 1200, maat),
            Deelvak(Postvak::Netbreedte, 3600, 1200, 735, ".Breedte", 2880, 700, maat),
        };
    }
    case Deelraam::Halvecirkel: {
        Veldbeschrijving diameter = Deelvak(Postvak::Halvecirkel, 3600, 1440, 615, nullptr, 0, 1695);
        // The single half-circle box has no label text and is right-aligned, unlike the other
        // sub-frame boxes.
        diameter.rechts = true;
        return {diameter};
    }
    case Deelraam::Spiraal:
        return {
            Deelvak(Postvak::Spiraaldiameter, 1320, 480, 615, "Doorsnede", 0, 1200),
            Deelvak(Postvak::Windingen, 1320, 840, 615, "# Wendingen", 0, 1200),
            Deelvak(Postvak::Spiraallengte, 1320, 1200, 615, "Lengte spiraal", 0, 1200),
            Deelvak(Postvak::Spiraalspoed, 1320, 1560, 615, "Hoogte wend.", 0, 1200),
        };
    case Deelraam::Kwartcirkel:
        return {
            Deelvak(Postvak::Kwartlengte, 1200, 1320, 615, "Lengte", 0, 1100),
            Deelvak(Postvak::Kwartradius, 3840, 1200, 615, "Radius", 2700, 1000),
        };
    }
    // Reached only for a value outside the four frames.
    return {};
}

int Maskervak(int positie)
{
    // Uses the default settings. LAS stays last in the list whatever lassen is, so positions 1 to
    // 17 always name boxes 401 to 417. For example, position 3 gives 403, and position 0 or 19
    // gives 0.
    const auto velden = Postvelden({});
    return positie >= 1 && positie <= int(velden.size()) ? velden[size_t(positie - 1)].box : 0;
}

int Maskerpositie(int box)
{
    const auto velden = Postvelden({});
    // The reverse of Maskervak. For example, box 409 gives 9, and a box not in the list gives 0.
    for (size_t i = 0; i < velden.size(); ++i)
        if (velden[i].box == box) return int(i) + 1;
    return 0;
}

QString Bewaartekst(const Veldbeschrijving& v, const QString& tekst)
{
    const QString standaard = QString::fromLatin1(v.standaard);
    switch (v.bewaar) {
    case Bewaarregel::Geen:
    case Bewaarregel::Tonen:
        return tekst;
    case Bewaarregel::Datum:
        return modAlgemeen::ControleerDatum(tekst, false);
    case Bewaarregel::GeenCijfers:
        // Text without any digit, such as "abc" or "", is replaced by the default, for example "0"
        // or "0,00".
        return modAlgemeen::AlleenCijfers(tekst).isEmpty() ? standaard : tekst;
    case Bewaarregel::GeenCijfersOfNul: {
        const QString cijfers = modAlgemeen::AlleenCijfers(tekst);
        // The mask's zeros as the shown value leaves them with its decimal comma dropped.
        const QString nullen(v.masker.count(QLatin1Char('0')), QLatin1Char('0'));
        return cijfers.isEmpty() || cijfers == nullen ? standaard : tekst;
    }
    case Bewaarregel::Blank:
        return tekst.trimmed().isEmpty() ? standaard : tekst;
    case Bewaarregel::Nul:
        // Empty text, "0" or "0,0" reads as 0 and takes the default, which is "1" for the count.
        return modAlgemeen::Val(modKnikkaarten::WisselDecimaalteken(tekst)) == 0 ? standaard : tekst;
    case Bewaarregel::JaNee:
        // Case is ignored, so "j" gives "J". Anything else gives "N".
        return tekst.toUpper() == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("N");
    case Bewaarregel::AlleenJa:
        // Case counts here, so "j" gives "N".
        return tekst == QLatin1String("J") ? tekst : QStringLiteral("N");
    case Bewaarregel::Nee:
        return QStringLiteral("N");
    }
    // Reached only for a rule value outside the enumeration. The text then passes unchanged.
    return tekst;
}

std::vector<Veldbeschrijving> Niveauvelden(int niveau, const Veldinstellingen& instellingen)
{
    switch (niveau) {
    case 0: return Projectvelden(instellingen);
    // Only the project and post levels depend on the settings.
    case 1: return Onderdeelvelden();
    case 2: return Tekeningvelden();
    case 3: return Knikkaartvelden();
    case 4: return Postvelden(instellingen);
    default: return {};
    }
}

int AantalGetelde(int niveau, const Veldinstellingen& instellingen)
{
    const auto velden = Niveauvelden(niveau, instellingen);
    // Counts the loaded fields of the level. At level 4 the LAS box adds to the count only when
    // lassen is set.
    return int(std::count_if(velden.begin(), velden.end(), [](const Veldbeschrijving& v) { return v.geteld; }));
}

} // namespace kk::editor
