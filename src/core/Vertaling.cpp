// Translation of screen texts through TALEN, and the Dutch and German verloop remark.
#include "core/Database.h"
#include "core/Kindvenster.h"
#include "core/Tekens.h"
#include "core/Vertaal.h"
#include "core/Vertaalbeheer.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"

#include <QAction>
#include <QHash>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QFontMetrics>
#include <QLayout>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace modKnikkaarten {

namespace {
VertaalWaarnemer waarnemer;
}

void ZetVertaalWaarnemer(VertaalWaarnemer w) { waarnemer = std::move(w); }

QString Vertaalmarkering(const QString& basis) { return QStringLiteral("*--") + basis + QStringLiteral("--*"); }

QString Taalkolom(const QString& taalcode)
{
    const QString code = taalcode.toUpper();
    for (const char* kolom : {"NE", "EN", "DU", "TR"})
        if (code == QLatin1String(kolom)) return code;
    return QStringLiteral("DU");
}

void LaadQtVertaling(const QString& taalcode)
{
    // One at a time: the one of the language chosen before must not answer first.
    static QPointer<QTranslator> geladen;
    if (geladen) {
        QCoreApplication::removeTranslator(geladen);
        delete geladen;
    }
    const QString kolom = Taalkolom(taalcode);
    const QString taal = kolom == QLatin1String("NE")   ? QStringLiteral("nl")
                         : kolom == QLatin1String("DU") ? QStringLiteral("de")
                                                        : QString();
    if (taal.isEmpty() || !QCoreApplication::instance()) return;
    auto* vertaler = new QTranslator(QCoreApplication::instance());
    if (!vertaler->load(QStringLiteral("qtbase_") + taal, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete vertaler;
        return;
    }
    QCoreApplication::installTranslator(vertaler);
    geladen = vertaler;
}

namespace {

// The texts of one language, read once: what the look-up would answer for a key and kind.
// Keys compare as the server compares them (case and trailing blanks do not count); a key
// the cache does not know is asked of the server, which may still know it under another
// spelling its collation takes as equal.
struct Tekstcache {
    bool geladen = false;
    QString kolom;
    quint64 verbinding = 0;
    QHash<QString, QString> teksten;
};
Tekstcache cache;

QString Cachesleutel(const QString& basis, const QString& soort)
{
    auto vorm = [](QString t) {
        while (t.endsWith(' ')) t.chop(1);
        return t.toLower();
    };
    return vorm(basis) + QChar(0) + vorm(soort);
}

void LaadTekstkolom(const QString& kolom)
{
    cache = Tekstcache();
    const auto a = Verbinding.Vraag("select BASIS, SOORT, " + kolom + " from TALEN order by ID");
    const int basis = a.Kolom(QStringLiteral("BASIS")), soort = a.Kolom(QStringLiteral("SOORT")), tekst = a.Kolom(kolom);
    cache.teksten.reserve(a.rijen.size());
    for (const auto& rij : a.rijen) {
        // A key or kind that is NULL never equals a looked-up one.
        if (rij.value(basis).isNull() || rij.value(soort).isNull()) continue;
        const QString sleutel = Cachesleutel(kk::VariantTekst(rij.value(basis)), kk::VariantTekst(rij.value(soort)));
        // The first row of a key is the one the look-up reads.
        if (!cache.teksten.contains(sleutel)) cache.teksten.insert(sleutel, kk::VariantTekst(rij.value(tekst)).trimmed());
    }
    cache.kolom = kolom;
    cache.verbinding = Verbinding.Verbindingsnummer();
    cache.geladen = true;
}

} // namespace

void TekstenVernieuwen() { cache = Tekstcache(); }

kk::Opslag<Vertaalopslag> BewaarVertaling(std::optional<kk::Openstaand<Vertaalopslag>>& onbeslist, qlonglong id,
                                           int taalkolom, const QString& tekst)
{
    Vertaalopslag geschreven;
    geschreven.id = id;
    geschreven.taalkolom = taalkolom;
    geschreven.tekst = kk::KnipTekens(tekst, 50);
    // Writing one text again stores it once: a save of another cell or text is written, not
    // answered by a look for what the user has since changed.
    if (onbeslist && onbeslist->waarde != geschreven) onbeslist.reset();
    static const char* kolommen[] = {"NE", "EN", "DU"};
    QStringList talen;
    if (taalkolom >= 1 && taalkolom <= 3) talen << QString::fromLatin1(kolommen[taalkolom - 1]);
    else if (taalkolom == 0) talen << QStringLiteral("NE") << QStringLiteral("EN") << QStringLiteral("DU");
    return kk::Bewaar(Verbinding, onbeslist, [&](kk::Opslagspoor<Vertaalopslag>& spoor) -> Vertaalopslag {
        Vertaalopslag u = geschreven;
        if (talen.isEmpty()) return u;
        kk::Parameters waarden;
        QStringList toewijzingen;
        for (const QString& kolom : talen) {
            toewijzingen << kolom + QStringLiteral("=?");
            waarden << u.tekst;
        }
        waarden << id;
        // The connection counts matched rows: none means another workstation deleted the row.
        // In a transaction, so that its commit carries the save's mark.
        kk::Transactie t(Verbinding);
        u.gevonden = Uitvoeren("update TALEN set " + toewijzingen.join(QStringLiteral(", ")) + " where ID=?", waarden) > 0;
        spoor.Zet(u);
        t.Commit();
        return u;
    });
}

QString Vertaal(const QString& basis, const QString& soort, const QString& nederlands)
{
    const QString sleutel = kk::KnipTekens(basis, 50).trimmed();
    // SOORT holds three characters; the same cut on reading and writing keeps one row per key.
    const QString kind = kk::KnipTekens(soort, 3);
    if (waarnemer) waarnemer(sleutel, kind);

    const QString kolom = Taalkolom(Taalcode);
    if (!cache.geladen || cache.kolom != kolom || cache.verbinding != Verbinding.Verbindingsnummer())
        LaadTekstkolom(kolom);
    const QString cachesleutel = Cachesleutel(sleutel, kind);
    auto gevonden = cache.teksten.constFind(cachesleutel);
    if (gevonden == cache.teksten.cend()) {
        kk::Recordset r;
        r.Open(Verbinding, "select " + kolom + " from TALEN where BASIS=? and SOORT=? order by ID" + Limiet,
               {sleutel, kind});
        QString tekst;
        if (!r.Eof()) {
            r.MoveFirst();
            tekst = r.Tekst(kolom).trimmed();
        } else {
            // NE holds 50 characters; a longer design caption is kept by its first 50.
            const QString ne = kk::KnipTekens(nederlands, 50);
            Verbinding.Uitvoeren(
                QStringLiteral("insert into TALEN (BASIS, SOORT, NE, EN, DU, TR) values (?, ?, ?, '', '', '')"),
                {sleutel, kind, ne});
            // This first look-up shows the marker; the next reads the row as it now stands.
            if (kolom == QLatin1String("NE")) cache.teksten.insert(cachesleutel, ne.trimmed());
            else cache.teksten.insert(cachesleutel, QString());
            return Vertaalmarkering(basis);
        }
        gevonden = cache.teksten.insert(cachesleutel, tekst);
    }
    return gevonden->isEmpty() ? Vertaalmarkering(basis) : *gevonden;
}

QString Vertaalmelding(const QString& nederlands)
{
    try {
        const QString tekst = Vertaal(nederlands, QStringLiteral("txt"), nederlands);
        return tekst == Vertaalmarkering(nederlands) ? nederlands : tekst;
    } catch (const kk::DbFout&) {
        return nederlands;
    }
}

QString VerloopTekst(const QString& opmerking, qint16 duits)
{
    if (duits == 0 && opmerking.left(7) == QLatin1String("Gestaph")) {
        qsizetype eind = opmerking.indexOf(QStringLiteral("Stäbe"));
        // Without its closing word the remark is not one the editor wrote: it stays as it is.
        if (eind < 0) return opmerking;
        return QStringLiteral("Verloop") + opmerking.left(eind).mid(12) + QStringLiteral("stappen");
    }
    if (duits == 1 && opmerking.left(7) == QLatin1String("Verloop")) {
        qsizetype eind = opmerking.indexOf(QStringLiteral("stappen"));
        if (eind < 0) return opmerking;
        return QStringLiteral("Gestaphelung") + opmerking.left(eind).mid(7) + QStringLiteral("Stäbe");
    }
    return opmerking;
}

bool SchrijfTaalbestand(const QString& bestand, const QString& taalcode)
{
    QFile f(bestand);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QByteArray regel = taalcode.toUtf8() + '\n';
    return f.write(regel) == regel.size() && f.flush();
}

} // namespace modKnikkaarten

namespace modAlgemeen {

namespace {

// A member of a control array carries its index after the last "_" of its name.
QString Indexachtervoegsel(const QString& naam)
{
    static const QRegularExpression lid(QStringLiteral("_(\\d+)$"));
    auto m = lid.match(naam);
    return m.hasMatch() ? QStringLiteral("_") + m.captured(1) : QString();
}

// Looks one caption up; a failure leaves the caption as it was.
void VertaalTekst(const QString& sleutel, const QString& soort, const QString& tekst,
                  const std::function<void(const QString&)>& zet)
{
    if (tekst.isEmpty() || sleutel.isEmpty()) return;
    try {
        zet(modKnikkaarten::Vertaal(sleutel, soort, tekst));
    } catch (...) {
    }
}

void VertaalAction(QAction* a)
{
    QString naam = a->objectName();
    // A menu's own item may carry its name on the menu rather than on the item.
    if (auto* menu = qobject_cast<QMenu*>(a->parent()); naam.isEmpty() && menu && menu->menuAction() == a)
        naam = menu->objectName();
    VertaalTekst(naam, QStringLiteral("mnu"), a->text(), [a](const QString& t) { a->setText(t); });
}

// A translation may be longer than the caption the window was drawn for: the font gives way a
// little rather than the text being cut off. Controls placed by a layout grow by themselves.
void Passend(QWidget* w, const QString& tekst, int marge)
{
    if (w->width() <= 0 || tekst.isEmpty()) return;
    if (QWidget* ouder = w->parentWidget(); ouder && ouder->layout() && ouder->layout()->indexOf(w) >= 0) return;
    if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap()) return;
    QFont f = w->font();
    const double basis = f.pointSizeF();
    if (basis <= 0) return;
    QString zichtbaar = tekst;
    zichtbaar.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    for (double p = basis; p >= basis * 0.7; p -= 0.5) {
        f.setPointSizeF(p);
        if (QFontMetrics(f).horizontalAdvance(zichtbaar) + marge <= w->width()) {
            if (p != basis) w->setFont(f);
            return;
        }
    }
    f.setPointSizeF(basis * 0.7);
    w->setFont(f);
}

void VertaalWidget(QWidget* w)
{
    const QString naam = w->objectName();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString tekst = label->text();
        VertaalTekst(tekst + Indexachtervoegsel(naam), QStringLiteral("lbl"), tekst,
                     [label](const QString& t) {
                         label->setText(t);
                         Passend(label, t, 2);
                     });
        return;
    }
    const char* soort = nullptr;
    if (qobject_cast<QRadioButton*>(w)) soort = "opt";
    else if (qobject_cast<QCheckBox*>(w)) soort = "chk";
    else if (qobject_cast<QPushButton*>(w)) soort = "cmd";
    if (!soort) return;
    auto* knop = static_cast<QAbstractButton*>(w);
    // Check boxes and option buttons carry their indicator before the text.
    const int marge = qobject_cast<QPushButton*>(w) ? 10 : 24;
    VertaalTekst(naam, QString::fromLatin1(soort), knop->text(), [knop, marge](const QString& t) {
        knop->setText(t);
        Passend(knop, t, marge);
    });
}

// The window's controls in the order they were made; windows of their own inside it (the
// child windows of the main window, dialogs it owns) translate themselves.
void Bezoek(QObject* ouder, QWidget* venster)
{
    for (QObject* kind : ouder->children()) {
        if (auto* a = qobject_cast<QAction*>(kind)) {
            VertaalAction(a);
            continue;
        }
        auto* w = qobject_cast<QWidget*>(kind);
        if (!w) continue;
        if (qobject_cast<QMdiSubWindow*>(w) || qobject_cast<kk::Kindvenster*>(w)) continue;
        if (w->isWindow() && !qobject_cast<QMenu*>(w)) continue;
        VertaalWidget(w);
        Bezoek(w, venster);
    }
}

} // namespace

void VertaalScherm(QWidget* venster)
{
    if (!venster) return;
    Bezoek(venster, venster);
    const QString titel = venster->windowTitle();
    VertaalTekst(titel, QStringLiteral("tit"), titel, [venster](const QString& t) { venster->setWindowTitle(t); });
}

} // namespace modAlgemeen
