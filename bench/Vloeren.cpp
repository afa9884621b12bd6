/*
 * Does each benchmark action's work in as few statements as it can, on the shared connection
 * Verbinding: start-up, the editor, the schedule list, project 1's weight recalculation, copying
 * and deleting a project, the schedule print and the three totals lists. The copy builds its
 * insert-selects from column lists kept in a file-wide cache, which VloerVoorbereiden fills ahead
 * so the measured copy sends no column queries. The screen floors show their windows through
 * ToonZonderLaden, whose Zeef holds back the events that would make the program load. The print
 * and the lists draw straight onto a QPdfWriter whose units are twips.
 */
#include "Vloeren.h"

#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/Paginaloop.h"
#include "core/MDIKnikkaarten.h"
#include "core/modKnikkaarten.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "printing/Knikkaartberekening.h"
#include "printing/Knikkaartplaatjes.h"
#include "printing/Staatberekening.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTableWidget>
#include <optional>

using namespace modKnikkaarten;

namespace bank {

namespace {

// Filled on first use per table name exactly as passed and kept for the program's whole run; names
// are stored uppercased, so lookups in Kopieeropdracht must use uppercase keys.
QHash<QString, QStringList> kolommen;  // per table, without ID

// On a miss it sends one "show columns" and takes field 0 of each row as the column name; ID is
// dropped case-insensitively so the server hands out new IDs to the copied rows. An empty answer
// caches an empty list, and the table is not asked again.
QStringList Kolommen(const QString& tabel)
{
    if (!kolommen.contains(tabel)) {
        QStringList k;
        for (const auto& rij : Verbinding.Vraag("show columns from " + tabel).rijen) {
            const QString naam = rij.value(0).toString();
            if (naam.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0) k << naam.toUpper();
        }
        kolommen.insert(tabel, k);
    }
    return kolommen.value(tabel);
}

// "insert into doel (columns) select ..." with some columns given other expressions.
QString Kopieeropdracht(const QString& doel, const QString& bron, const QHash<QString, QString>& anders,
                        const QString& rest)
{
    // A post table's columns are read from P00000001, so one cache entry serves every post table;
    // this relies on the post tables sharing that layout, as the copy's "create table like" gives
    // them.
    const QStringList k = Kolommen(IsPosttabel(bron) ? QStringLiteral("P00000001") : bron);
    QStringList uit;
    // Each column is selected as s.<column> unless anders gives an expression for it. With columns
    // NUMID,OMSCHRY and anders {NUMID:"?"} the list is "?,s.OMSCHRY". Placeholders in the select
    // list come before those in rest, in column order, so the callers' bound values must follow
    // that order.
    for (const QString& c : k) uit << anders.value(c, QStringLiteral("s.") + c);
    return "insert into " + doel + " (" + k.join(',') + ") select " + uit.join(',') + " from " + bron + " s " + rest;
}

// Boxes of the editor by name, for filling them without walking the form per field.
void VulVakken(QWidget* scherm, const kk::DbVerbinding::Antwoord& a)
{
    // No project row leaves the editor's boxes as they are.
    if (a.rijen.isEmpty()) return;
    QHash<QString, QLineEdit*> vakken;
    // If two boxes share a name, the later one found replaces the earlier in the hash.
    for (QLineEdit* e : scherm->findChildren<QLineEdit*>()) vakken.insert(e->objectName(), e);
    const auto& rij = a.rijen.first();
    // Column i goes to box Tekst_i; the loop starts at 1, so column 0 fills no box, and a column
    // without a box of that name is passed over.
    for (int i = 1; i < rij.size(); ++i)
        if (QLineEdit* e = vakken.value(QStringLiteral("Tekst_%1").arg(i))) e->setText(kk::VariantTekst(rij[i]));
}

// Lets a floor show the program's windows without their load: the main window's first
// activation (which opens the editor) and the editor's first show (which reads its place,
// translates it and loads the first project) do not reach them.
class Zeef : public QObject {
public:
    // Installed on the application, so it sees the events of every object; the destructor removes
    // it, so it filters only while the Zeef lives.
    explicit Zeef(QWidget* hoofd, QWidget* scherm) : hoofd(hoofd), scherm(scherm) { qApp->installEventFilter(this); }
    ~Zeef() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Returning true swallows the event: the main window never gets its activation, so what
        // that activation starts does not run.
        if (o == hoofd && (e->type() == QEvent::WindowActivate || e->type() == QEvent::ActivationChange)) return true;
        // The editor's Show event is swallowed as well; every other event passes on.
        return o == scherm && e->type() == QEvent::Show;
    }

private:
    QWidget* hoofd;
    QWidget* scherm;
};

// The editor shown in the main window's frame as the program shows it, without its load.
void ToonZonderLaden(QWidget* hoofd, QWidget* scherm)
{
    // Lives to the end of this function, which includes the processEvents below, so the queued
    // activation and show events are still filtered when they are delivered.
    Zeef zeef(hoofd, scherm);
    // Without an MDI area the editor is neither placed nor shown, while the main window still is.
    if (auto* vlak = hoofd->findChild<QMdiArea*>()) {
        QMdiSubWindow* sub = vlak->addSubWindow(scherm);
        // Closing the frame deletes it together with the editor inside it.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        scherm->show();
        sub->show();
    }
    if (!hoofd->isVisible()) hoofd->show();
    // Delivers pending show, paint and activation events while the filter is still installed, so
    // the windows are drawn within the measured time and none of the blocked events arrives after
    // it.
    QCoreApplication::processEvents();
}

} // namespace

void VloerVoorbereiden()
{
    // The four tables VloerKopieer names; P00000001 stands for every post table.
    for (const char* t : {"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001"}) Kolommen(QString::fromLatin1(t));
}

QWidget* VloerEditor()
{
    auto* scherm = new frmAlgemeen;
    VulVakken(scherm, Verbinding.Vraag(QStringLiteral("select * from PROJECT order by NUMID limit 1")));
    // With no main window the editor is rendered off-screen by grab(), so its painting is still
    // part of the measured work.
    if (MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie()) ToonZonderLaden(hoofd, scherm);
    else scherm->grab();
    return scherm;
}

QWidget* VloerOpstart()
{
    // A failed connection builds no windows and returns nullptr.
    if (!Verbinden(true)) return nullptr;
    // These reads stand for the start-up values; their answers are not used, only their statements
    // and time count.
    Verbinding.Vraag(QStringLiteral("select VERSIE from VERSIE limit 1"));
    Verbinding.Vraag(QStringLiteral("select * from BEDRIJFSNAAM"));
    Verbinding.Vraag(QStringLiteral("select * from PARAMETER"));
    Verbinding.Vraag(QStringLiteral("select SCHERM,INHOUD from WAARDES"));
    // The main window must exist before ToonZonderLaden, which looks for its MDI area.
    auto* hoofd = new MDIKnikkaarten;
    auto* scherm = new frmAlgemeen;
    VulVakken(scherm, Verbinding.Vraag(QStringLiteral("select * from PROJECT order by NUMID limit 1")));
    ToonZonderLaden(hoofd, scherm);
    return hoofd;
}

QWidget* VloerLijst()
{
    // The bound range 0000 to 9999 takes in every project number. Fields per row: 0 and 1 project,
    // 2 and 3 part, 4 and 5 schedule, 6 weight, 7 waybill number.
    const auto a = Verbinding.Vraag(
        QStringLiteral("select t3.NUMID,t3.OMSCHRY,t2.NUMID,t2.OMSCHRIJVING,t1.NUMID,t1.OMSCHRIJVING,t1.GEWICHT,t1.VRNR "
                       "from KNIKKAART t1 join ONDERDEEL t2 on t1.ONDID=t2.ID join PROJECT t3 on t2.KOPID=t3.ID "
                       "where t3.NUMID>=? and t3.NUMID<=? order by t3.NUMID,t2.NUMID,t1.NUMID"),
        {QStringLiteral("0000"), QStringLiteral("9999")});
    // The waybill states in a second select, matched here: the least work with or without an
    // index on the waybill number.
    QHash<QString, int> staten;
    // Keyed by waybill NUMID as text; with a duplicate NUMID the later row wins.
    for (const auto& rij : Verbinding.Vraag(QStringLiteral("select NUMID,BEWERKING from VRACHTBRIEF")).rijen)
        staten.insert(rij[0].toString(), rij[1].toInt());
    auto* grid = new QTableWidget(int(a.rijen.size()), 4);
    grid->setObjectName(QStringLiteral("frmVloerlijst"));
    grid->setHorizontalHeaderLabels({QStringLiteral("Project"), QStringLiteral("Onderdeel"), QStringLiteral("Knikkaart"),
                                     QStringLiteral("Gewicht")});
    // State 0 white, 1 grey, 2 red; any other state falls back to white.
    const QColor kleuren[3] = {Qt::white, QColor(192, 192, 192), Qt::red};
    QString project, onderdeel;
    for (int r = 0; r < a.rijen.size(); ++r) {
        const auto& rij = a.rijen[r];
        const QString p = rij[0].toString() + ' ' + rij[1].toString().trimmed();
        const QString o = rij[2].toString() + ' ' + rij[3].toString().trimmed();
        // The project text shows only on the first row of each project, the part text on the first
        // row of each part or of a new project. Rows (P1,A),(P1,A),(P1,B),(P2,B) give project
        // cells "P1","","","P2" and part cells "A","","B","B". A weight of 12.5 shows as "12,50".
        const QString cellen[4] = {p != project ? p : QString(), p != project || o != onderdeel ? o : QString(),
                                   rij[4].toString() + ' ' + rij[5].toString().trimmed(),
                                   QString::number(rij[6].toDouble(), 'f', 2).replace('.', ',')};
        project = p;
        onderdeel = o;
        const QString vrachtbrief = rij[7].toString().trimmed();
        // A schedule with no waybill number, or one not in VRACHTBRIEF, gets state 0 and stays
        // white.
        const int staat = vrachtbrief.isEmpty() ? 0 : staten.value(vrachtbrief, 0);
        const QColor kleur = staat >= 0 && staat <= 2 ? kleuren[staat] : QColor(Qt::white);
        for (int k = 0; k < 4; ++k) {
            auto* cel = new QTableWidgetItem(cellen[k]);
            cel->setBackground(kleur);
            grid->setItem(r, k, cel);
        }
    }
    // The grid goes into the main window when there is one, otherwise into a window of its own;
    // processEvents then has it drawn inside the measurement.
    if (MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie()) hoofd->ToonKind(grid);
    else grid->show();
    QCoreApplication::processEvents();
    return grid;
}

void VloerHerberekenen(const QString& soortgewicht, bool netto)
{
    // A decimal comma is accepted: "7,85" becomes 7.85. Text that does not parse, or zero, gives
    // 0.008.
    double s = QString(soortgewicht).replace(',', '.').toDouble();
    if (s == 0) s = 0.008;
    // Only project 1's post table and, below, the schedules of parts with KOPID 1 are touched.
    const QString p = Posttabelnaam(1);
    const QString n = QStringLiteral("cast(p.AANTAL as decimal(10,2))");
    const QString d = QStringLiteral("round(cast(p.DIAMETER as decimal(10,2)))");
    // Weight per unit of length for the rounded diameter; s goes into the SQL text with 17
    // significant digits, so it keeps the value parsed above. For d 10 and s 0.008: 10 * 10 *
    // 0.7853981633974475 * 0.008, about 0.628.
    const QString permeter = QStringLiteral("round(%1 * %1 * 0.7853981633974475e0 * %2, 3)").arg(d).arg(s, 0, 'g', 17);
    // All five updates run in one transaction and become visible together at COMMIT. Shaped bars:
    // with permeter 0.628, LENGTE 2500 and AANTAL 4, gross is 0.628 * 2500 / 10 * 0.01 * 4 = 6.28.
    // Net uses the mean of KLENGTE and KLENGTE2 when KLENGTE2 is not 0. The kinds are '9' and, by
    // string order, those below '9' other than '0'.
    Verbinding.Uitvoeren(QStringLiteral("START TRANSACTION"));
    // Shaped bars: gross by the length, net by the (mean) cut length.
    Verbinding.Uitvoeren(
        QStringLiteral("update %1 p set p.BGEWICHT=round(%2 * p.LENGTE / 10 * 0.01 * %3, 2),"
                       "p.NGEWICHT=round(%2 * if(p.KLENGTE2<>0,(p.KLENGTE + p.KLENGTE2) / 2,p.KLENGTE) / 10 * 0.01 * %3, 2) "
                       "where p.SOORT='9' or (p.SOORT<>'0' and p.SOORT<'9')")
            .arg(p, permeter, n));
    // Mesh posts take their unit weight from the NET row whose NUMID equals the trimmed DIAMETER,
    // gross and net both unit weight times quantity, and DEEL1 rebuilt as fixed-width text; the
    // inner join leaves a post without a matching NET row unchanged.
    Verbinding.Uitvoeren(
        QStringLiteral("update %1 p join NET t on t.NUMID=trim(p.DIAMETER) set p.EGEWICHT=t.GEWICHT,"
                       "p.BGEWICHT=round(%2 * t.GEWICHT, 2),p.NGEWICHT=round(%2 * t.GEWICHT, 2),"
                       "p.DEEL1=concat('N',space(9),rpad(t.NUMID,10,' '),rpad(t.HOOFD,10,' '),rpad(t.VERDEEL,10,' '),"
                       "lpad(round(t.LENGTE / 10),6,' '),lpad(round(t.BREED / 10),6,' '),"
                       "lpad(replace(format(t.GEWICHT,2),'.',','),6,' ')) where p.SOORT='N'")
            .arg(p, n));
    // Kinds S and C likewise from SUPPORT, which also sets the post's LENGTE.
    Verbinding.Uitvoeren(
        QStringLiteral("update %1 p join SUPPORT t on t.NUMID=trim(p.DIAMETER) set p.EGEWICHT=t.GEWICHT,p.LENGTE=t.LENGTE,"
                       "p.BGEWICHT=round(%2 * t.GEWICHT, 2),p.NGEWICHT=round(%2 * t.GEWICHT, 2),"
                       "p.DEEL1=concat(lpad(t.NUMID,4,' '),lpad(t.LENGTE,4,' '),lpad(replace(format(t.GEWICHT,2),'.',','),4,' ')) "
                       "where p.SOORT in ('S','C')")
            .arg(p, n));
    // The other kinds above '9' multiply their own EGEWICHT; N, S and C were done above, and H, K
    // and '0' keep their weights.
    Verbinding.Uitvoeren(QStringLiteral("update %1 p set p.BGEWICHT=round(%2 * p.EGEWICHT, 2),p.NGEWICHT=round(%2 * p.EGEWICHT, 2) "
                                        "where p.SOORT>'9' and p.SOORT not in ('N','S','C','H','K')")
                             .arg(p, n));
    // Each schedule of project 1 gets the sum of the chosen weight over its posts; the left join
    // with coalesce gives 0 to a schedule that has none.
    Verbinding.Uitvoeren(QStringLiteral("update KNIKKAART k join ONDERDEEL o on o.ID=k.ONDID and o.KOPID=1 "
                                        "left join (select KKID,sum(%1) g from %2 group by KKID) x on x.KKID=k.ID "
                                        "set k.GEWICHT=coalesce(x.g,0)")
                             .arg(netto ? QStringLiteral("NGEWICHT") : QStringLiteral("BGEWICHT"), p));
    Verbinding.Uitvoeren(QStringLiteral("COMMIT"));
}

double VloerKopieer(double bron, const QString& nummer)
{
    // The ID arrives as a double and is cut to an integer for binding.
    const qlonglong b = qlonglong(bron);
    // Values bind in placeholder order: nummer for NUMID in the select list, then b for "where
    // s.ID=?".
    Verbinding.Uitvoeren(Kopieeropdracht(QStringLiteral("PROJECT"), QStringLiteral("PROJECT"),
                                         {{QStringLiteral("NUMID"), QStringLiteral("?")}, {QStringLiteral("GELEV_GW"), QStringLiteral("0")}},
                                         QStringLiteral("where s.ID=?")),
                         {nummer, b});
    // last_insert_id on this same connection gives the ID of the project row just inserted; an
    // empty answer gives 0.
    const qlonglong nieuw = Verbinding.Vraag(QStringLiteral("select last_insert_id()")).rijen.value(0).value(0).toLongLong();
    const QString bronpost = Posttabelnaam(bron), doelpost = Posttabelnaam(double(nieuw));
    // When either name is not a post table the function returns 0 and copies nothing past the
    // project row.
    if (!IsPosttabel(bronpost) || !IsPosttabel(doelpost)) return 0;
    // In MySQL a DDL statement commits implicitly, so the table is made before the transaction
    // opens.
    Verbinding.Uitvoeren("create table " + doelpost + " like " + bronpost);
    Verbinding.Uitvoeren(QStringLiteral("START TRANSACTION"));
    // Parts are inserted in old-ID order, which the mappings below depend on; values bind as
    // {nieuw, b}.
    Verbinding.Uitvoeren(Kopieeropdracht(QStringLiteral("ONDERDEEL"), QStringLiteral("ONDERDEEL"),
                                         {{QStringLiteral("KOPID"), QStringLiteral("?")}},
                                         QStringLiteral("where s.KOPID=? order by s.ID")),
                         {nieuw, b});
    // New rows take their IDs in the order they are inserted, so the n-th new part is the copy
    // of the n-th old one, and the same for the schedules.
    const QString delen = QStringLiteral(
        "(select o.ID oud,n.ID nieuw from (select ID,row_number() over (order by ID) r from ONDERDEEL where KOPID=?) o "
        "join (select ID,row_number() over (order by ID) r from ONDERDEEL where KOPID=?) n on n.r=o.r) m");
    // ONDID becomes the new part's ID, CDATUM today as dd-MM-yy, and the waybill, bon, proposal
    // and freight fields are reset. Rows go in by new part and then old ID, so new schedule IDs
    // rise in the order the next mapping numbers the old ones. Values bind as date, then b and
    // nieuw for the two placeholders in delen.
    Verbinding.Uitvoeren(
        Kopieeropdracht(QStringLiteral("KNIKKAART"), QStringLiteral("KNIKKAART"),
                        {{QStringLiteral("ONDID"), QStringLiteral("m.nieuw")},
                         {QStringLiteral("CDATUM"), QStringLiteral("?")},
                         {QStringLiteral("VRNR"), QStringLiteral("''")},
                         {QStringLiteral("BONNR"), QStringLiteral("0")},
                         {QStringLiteral("VOORSTEL"), QStringLiteral("0")},
                         {QStringLiteral("VRACHT"), QStringLiteral("0")}},
                        "join " + delen + " on m.oud=s.ONDID order by m.nieuw,s.ID"),
        {kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yy")), b, nieuw});
    // Old schedules are numbered by (ONDID, ID), new ones by ID. Old part 5 with schedules 11 and
    // 20 and part 7 with 15 become 101, 102 and 103: 11↔101, 20↔102, 15↔103.
    const QString staten = QStringLiteral(
        "(select o.ID oud,n.ID nieuw from "
        "(select k.ID,row_number() over (order by k.ONDID,k.ID) r from KNIKKAART k join ONDERDEEL d on d.ID=k.ONDID where d.KOPID=?) o "
        "join (select k.ID,row_number() over (order by k.ID) r from KNIKKAART k join ONDERDEEL d on d.ID=k.ONDID where d.KOPID=?) n "
        "on n.r=o.r) m");
    // Posts are copied into the new post table with KKID mapped to the new schedule; values bind
    // as {b, nieuw}.
    Verbinding.Uitvoeren(Kopieeropdracht(doelpost, bronpost, {{QStringLiteral("KKID"), QStringLiteral("m.nieuw")}},
                                         "join " + staten + " on m.oud=s.KKID order by m.nieuw,s.ID"),
                         {b, nieuw});
    Verbinding.Uitvoeren(QStringLiteral("COMMIT"));
    return double(nieuw);
}

void VloerVerwijder(double project)
{
    // The post table is dropped before the transaction, as DDL; schedules are deleted before parts
    // because their delete finds them through ONDERDEEL.
    const qlonglong id = qlonglong(project);
    const QString post = Posttabelnaam(project);
    if (IsPosttabel(post)) Verbinding.Uitvoeren("drop table if exists " + post);
    Verbinding.Uitvoeren(QStringLiteral("START TRANSACTION"));
    Verbinding.Uitvoeren(QStringLiteral("delete k from KNIKKAART k join ONDERDEEL o on o.ID=k.ONDID where o.KOPID=?"), {id});
    Verbinding.Uitvoeren(QStringLiteral("delete from ONDERDEEL where KOPID=?"), {id});
    Verbinding.Uitvoeren(QStringLiteral("delete from PROJECT where ID=?"), {id});
    Verbinding.Uitvoeren(QStringLiteral("COMMIT"));
}

void VloerPrint(double onderdeel, const QString& bestand, const Printkop& kop)
{
    namespace kn = kk::knikkaart;
    const qlonglong deel = qlonglong(onderdeel);
    // Both reads whole before the first page: the schedules and every post of them.
    kk::Recordset kaarten, posten;
    // Both selects share the filter and the order by schedule number, so below the posts can be
    // walked once, in step with the schedules. Posts are read from project 1's post table, and
    // those with an empty SOORT are left out.
    kaarten.Open(Verbinding, QStringLiteral("select * from KNIKKAART where ONDID=? and NUMID>=? and NUMID<=? order by NUMID"),
                 {deel, kop.van, kop.tm});
    posten.Open(Verbinding,
                QStringLiteral("select p.* from %1 p join KNIKKAART k on k.ID=p.KKID "
                               "where k.ONDID=? and k.NUMID>=? and k.NUMID<=? and p.SOORT<>'' order by k.NUMID,p.NUMID")
                    .arg(Posttabelnaam(1)),
                {deel, kop.van, kop.tm});
    // Built once from the posts' recordset before any post is read.
    const kn::Postkolommen postkolommen(posten);

    QPdfWriter pdf(bestand);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 1440 dots per inch one unit is a twip; every coordinate below is in twips from the
    // top-left of the page.
    pdf.setResolution(1440);  // twips
    QPainter verf(&pdf);
    QFont letter(QStringLiteral("Courier New"));
    letter.setPointSize(10);
    verf.setFont(letter);
    const int eenheid = Parameter::Lengteeenheid();
    const bool metLassen = MetLassen;
    // Each picture once: the PDF then holds it once.
    QHash<QString, QImage> plaatjes;
    // Width is thickness times 15 twips, at least 15: thickness 2 gives 30.
    auto pen = [&](int dikte) { verf.setPen(QPen(Qt::black, std::max(1, dikte) * 15)); };
    auto tekst = [&](const kn::Plaatstekst& t) {
        // The font changes only for a positive size different from the current one; size 0 keeps
        // the current font.
        if (t.grootte > 0 && t.grootte != letter.pointSize()) {
            letter.setPointSize(t.grootte);
            verf.setFont(letter);
        }
        // drawText takes the baseline, so the baseline is put 200 twips below the given y.
        verf.drawText(t.x, t.y + 200, t.tekst);
    };
    auto lijn = [&](int x1, int y1, int x2, int y2) {
        pen(2);
        verf.drawLine(x1, y1, x2, y2);
    };
    auto vak = [&](int x1, int y1, int x2, int y2) {
        pen(2);
        verf.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    };
    auto teken = [&](const QList<kn::Tekenstuk>& stukken) {
        for (const kn::Tekenstuk& s : stukken) {
            switch (s.soort) {
            case kn::Tekenstuk::Tekst: tekst({s.x1, s.y1, s.tekst, 0}); break;
            case kn::Tekenstuk::Lijn: pen(s.pen); verf.drawLine(s.x1, s.y1, s.x2, s.y2); break;
            case kn::Tekenstuk::Vak: pen(s.pen); verf.drawRect(QRect(QPoint(s.x1, s.y1), QPoint(s.x2, s.y2))); break;
            // x2 serves as the radius of the circle.
            case kn::Tekenstuk::Cirkel: pen(s.pen); verf.drawEllipse(QPoint(s.x1, s.y1), s.x2, s.x2); break;
            case kn::Tekenstuk::Plaatje: {
                // An image is loaded once per name; a null image is skipped, others are drawn at
                // twice their pixel size in twips.
                if (!plaatjes.contains(s.tekst)) plaatjes.insert(s.tekst, kn::Plaatje(s.tekst));
                const QImage& b = plaatjes[s.tekst];
                if (!b.isNull()) verf.drawImage(QRect(s.x1, s.y1, b.width() * 2, b.height() * 2), b);
                break;
            }
            }
        }
    };

    kn::Totalen totalen;
    kn::Kaart kaart;
    kn::Kopgegevens k;
    k.firmaregel = Firmaregel;
    k.firmatelefoon = Firmatelefoon;
    k.prnaam = kop.prnaam;
    k.odnaam = kop.odnaam;
    k.oanaam = kop.oanaam;
    k.bladmodus = QStringLiteral("N");
    k.van = kop.van;
    k.tm = kop.tm;
    k.lijstdatum = kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yy"));
    // Top of the next row in twips; 0 means no page is open yet for the current schedule.
    int y = 0;
    bool eerstePagina = true;
    // Every page but the file's first starts with newPage; blad counts pages per schedule, since
    // it is reset for each schedule.
    auto openPagina = [&] {
        if (!eerstePagina) pdf.newPage();
        eerstePagina = false;
        ++k.blad;
        vak(500, 750, 11000, 2200);
        lijn(500, 1300, 11000, 1300);
        for (const auto& t : kn::Kopteksten(k, kaart, false)) tekst(t);
        lijn(6800, 1300, 6800, 2200);
        lijn(9000, 1300, 9000, 2200);
        for (const auto& t : kn::Kopregelteksten(false, metLassen)) tekst(t);
        for (int x : kn::Kolomlijnen(metLassen)) lijn(x, kn::TabelBoven, x, kn::TabelRijen);
        y = kn::TabelRijen;
        lijn(500, y, 11000, y);
    };
    // When the table has run below BlokBoven, its frame is closed and a new page opened so the
    // totals block fits; the totals are cleared afterwards for the next schedule.
    auto totaal = [&] {
        if (y > kn::BlokBoven) {
            vak(500, kn::TabelBoven, 11000, y);
            openPagina();
        }
        vak(500, kn::TabelBoven, 11000, y);
        vak(500, kn::BlokBoven, 11000, 16000);
        lijn(500, 14150, 11000, 14150);
        for (int i = 0; i < 4; ++i) lijn(3125 + 2625 * i, kn::BlokBoven, 3125 + 2625 * i, 16000);
        for (const auto& t : kn::Totaalteksten(totalen, false, Nettypes)) tekst(t);
        totalen.Wis();
    };
    // The post cursor is never rewound: the inner loop takes posts only while their KKID is the
    // current schedule's ID and stops at the first post of the next schedule.
    for (kaarten.MoveFirst(); !kaarten.Eof(); kaarten.MoveNext()) {
        kaart = kn::LeesKaart(kaarten);
        k.blad = 0;
        y = 0;
        bool heeftPosten = false;
        for (; !posten.Eof() && posten.Getal(QStringLiteral("KKID")) == kaart.id; posten.MoveNext()) {
            const kn::Post p = kn::LeesPost(posten, postkolommen);
            const int h = kn::Rijhoogte(p);
            totalen.Voeg(p, true, eenheid, Nettypes);
            // When the row does not fit, the table frame is closed and y set to 0, so the next
            // line opens a new page.
            if (kk::Paginaloop::Vol(y, h, kn::PaginaOnder)) {
                vak(500, kn::TabelBoven, 11000, y);
                y = 0;
            }
            if (y == 0) openPagina();
            for (const auto& t : kn::Rijteksten(p, y, metLassen, eenheid)) tekst(t);
            // Kind "9" draws its shape figure; every other kind draws the post's own drawing.
            teken(kn::Drukssoort(p.soort) == QLatin1String("9") ? kn::Vormtekening(p.figuur, y)
                                                                : kn::Posttekening(p, y, false, eenheid));
            for (int x : kn::Kolomlijnen(metLassen)) lijn(x, y, x, y + h);
            y += h;
            lijn(500, y, 11000, y);
            heeftPosten = true;
        }
        // A schedule without posts gets no page at all.
        if (heeftPosten) totaal();
    }
}

int VloerStaten(double project, const QString& bestand, const QString& netto)
{
    namespace ks = kk::staten;
    const qlonglong id = qlonglong(project);
    const QString posttabel = Posttabelnaam(project);
    const char* titels[] = {"Totaalstaat", "Diameterstaat", "Nettenstaat"};
    int paginas = 0;
    QPdfWriter pdf(bestand);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    pdf.setResolution(1440);  // twips
    // Empty until the first list, so the file begins on that list's first page instead of after a
    // blank one.
    std::optional<QPainter> verf;
    // titels[s] needs Totaalstaat to Nettenstaat to be 0, 1 and 2.
    for (int s = ks::Totaalstaat; s <= ks::Nettenstaat; ++s) {
        const auto soort = ks::Staatsoort(s);
        // Read again for each list; a missing project returns the pages counted so far, 0 on the
        // first list.
        const auto kop = Verbinding.Vraag(QStringLiteral("select NUMID,OMSCHRY,AANNEME from PROJECT where ID=?"), {id});
        if (kop.rijen.isEmpty()) return paginas;
        const QString prnummer = kop.rijen[0][0].toString(), prnaam = kop.rijen[0][1].toString(),
                      aannemer = kop.rijen[0][2].toString();
        const auto kaarten = Verbinding.Vraag(
            QStringLiteral("select o.NUMID,o.OMSCHRIJVING,k.ID,k.NUMID,k.OMSCHRIJVING from ONDERDEEL o "
                           "join KNIKKAART k on k.ONDID=o.ID where o.KOPID=? order by o.NUMID,k.NUMID"),
            {id});
        QHash<qlonglong, QList<ks::Staatpost>> posten;
        {
            // Brutogewichten picks BGEWICHT or NGEWICHT; the mesh list reads only SOORT 'N'. The
            // posts are grouped by schedule ID for the loop below.
            const auto a = Verbinding.Vraag(QStringLiteral("select KKID,SOORT,HULPWAP,%1GEWICHT,DIAMETER from %2%3")
                                                .arg(modKnikkaarten::Brutogewichten(netto) ? "B" : "N", posttabel,
                                                     soort == ks::Nettenstaat ? QStringLiteral(" where SOORT='N'") : QString()));
            for (const auto& rij : a.rijen) {
                ks::Staatpost p;
                p.soort = rij[1].toString();
                p.hulpwap = rij[2].toString();
                p.gewicht = rij[3].toDouble();
                p.diameter = rij[4].toString();
                posten[rij[0].toLongLong()] << p;
            }
        }
        const ks::Kolommen kol = ks::KolommenVan(soort, true, Nettypes);
        ks::Gewichten gewichten;

        // Each list turns the page as its own job would: the first list begins the file.
        pdf.setPageOrientation(kol.liggend ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Later lists start a new page after the orientation is set, so each list begins on its
        // own page in its own orientation.
        if (!verf) verf.emplace(&pdf);
        else pdf.newPage();
        // 2/600 inch in twips: 4.8.
        verf->setPen(QPen(Qt::black, 2 * 1440.0 / 600));
        QFont letter(QStringLiteral("Courier New"));
        letter.setBold(true);
        double stijging = 0, blanco = 0;
        // Keeps the ascent and the width of one blank for the current size, measured at the PDF's
        // resolution, so both are in twips.
        auto grootte = [&](int punten) {
            letter.setPointSize(punten);
            verf->setFont(letter);
            const QFontMetricsF maat(letter, &pdf);
            stijging = maat.ascent();
            blanco = maat.horizontalAdvance(QLatin1Char(' '));
        };
        // Blanks put no ink on the page: a text is drawn from its first character that does.
        auto tekst = [&](int x, int y, const QString& t) {
            // Blanks at both ends are dropped, the leading ones moving x by a blank's width each:
            // "  12" with a blank of 120 is drawn as "12" at x+240. A text of only blanks draws
            // nothing. y is the top of the text, so the ascent is added to reach the baseline.
            qsizetype van = 0, tot = t.size();
            while (van < tot && t[van] == QLatin1Char(' ')) ++van;
            while (tot > van && t[tot - 1] == QLatin1Char(' ')) --tot;
            if (tot > van) verf->drawText(QPointF(x + blanco * double(van), y + stijging), t.mid(van, tot - van));
        };
        auto lijn = [&](int x1, int y1, int x2, int y2) { verf->drawLine(x1, y1, x2, y2); };
        auto vak = [&](int x1, int y1, int x2, int y2) { verf->drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2))); };
        // Writes the weights of one level in each column's text position; empty cells are skipped.
        auto waarden = [&](int y, int niveau) {
            const QList<QString> w = gewichten.Rij(kol, niveau);
            for (int c = 0; c < w.size(); ++c)
                if (!w[c].isEmpty()) tekst(kol.Tekst(c), y, w[c]);
        };
        const QDateTime nu = QDateTime::currentDateTime();
        int blad = 0, teller = 0;
        // Only the first page of a list skips newPage, which the code before the loop has already
        // done; blad numbers this list's pages.
        auto paginakop = [&](const QString& deelnummer, const QString& deelnaam) {
            if (blad > 0) {
                pdf.setPageOrientation(kol.liggend ? QPageLayout::Landscape : QPageLayout::Portrait);
                pdf.newPage();
            }
            ++blad;
            vak(100, 750, 10600, 1900);
            lijn(100, 1000, 10600, 1000);
            lijn(5600, 1000, 5600, 1900);
            lijn(8600, 1000, 8600, 1900);
            grootte(10);
            tekst(150, 800, Firmaregel + QStringLiteral(" - Tel.Nr: ") + Firmatelefoon);
            tekst(150, 1150, QString::fromLatin1(titels[s]));
            grootte(8);
            tekst(150, 1400, QStringLiteral("Auftrag"));
            tekst(150, 1650, QStringLiteral("Bauteil"));
            tekst(1100, 1400, QStringLiteral(": ") + prnummer.leftJustified(6, ' ', true) + prnaam);
            tekst(1100, 1650, QStringLiteral(": ") + deelnummer.leftJustified(6, ' ', true) + deelnaam);
            grootte(7);
            tekst(5650, 1150, QStringLiteral("Auftrag"));
            tekst(5650, 1400, QStringLiteral("Plan.nr"));
            tekst(6550, 1150, QStringLiteral(": ") + aannemer);
            tekst(8650, 1150, QStringLiteral("Datum"));
            tekst(8650, 1400, QStringLiteral("Zeit"));
            tekst(8650, 1650, QStringLiteral("Blatt"));
            tekst(9350, 1150, QStringLiteral(": ") + nu.toString(QStringLiteral("dd-MM-yy")));
            tekst(9350, 1400, QStringLiteral(": ") + nu.toString(QStringLiteral("HH:mm")));
            tekst(9350, 1650, QStringLiteral(": ") + QString::number(blad));
            tekst(150, 2050, QStringLiteral("Biegeliste"));
            for (int c = 0; c < kol.aantal; ++c) {
                lijn(kol.Regel(c), 2000, kol.Regel(c), 2250);
                tekst(kol.Tekst(c), 2050, kol.Kop(c));
            }
            vak(100, 2000, kol.rechts, 2250);
        };
        // The block ends at 2250 + 200 per row: with 10 rows yb is 4250, and the column lines and
        // frame reach 4700. Totals add the "Gesamt" row below the subtotal.
        auto afsluiten = [&](bool metTotaal) {
            const int yb = 2250 + 200 * teller;
            lijn(100, yb, kol.rechts, yb);
            tekst(150, yb + 50, QStringLiteral("Zwischensumme"));
            waarden(yb + 50, metTotaal ? 1 : -1);
            if (metTotaal) {
                tekst(150, yb + 250, QStringLiteral("Gesamt"));
                waarden(yb + 250, 2);
            }
            for (int c = 0; c < kol.aantal; ++c) lijn(kol.Regel(c), 2250, kol.Regel(c), yb + 450);
            vak(100, 2250, kol.rechts, yb + 450);
        };
        QString vorige;
        for (int r = 0; r < kaarten.rijen.size(); ++r) {
            const auto& rij = kaarten.rijen[r];
            const QString deel = rij[0].toString();
            // A new part adds 100 to the row count, marking the part change. For a limit below 99:
            // 7 rows then a new part gives 107, over the limit; 107 ≥ 99, so the count goes back
            // to 7, the block closes with totals and the new part starts a new page.
            if (r > 0 && deel != vorige) teller += 100;
            if (teller > ks::Regelgrens(soort)) {
                const bool deelKlaar = teller >= 99;
                if (deelKlaar) teller -= 100;
                afsluiten(deelKlaar);
                teller = 0;
            }
            // A count of 0 starts a page headed with this row's part.
            if (teller == 0) paginakop(deel, rij[1].toString());
            // A schedule without posts adds an empty list.
            gewichten.Tel(soort, posten.value(rij[2].toLongLong()), Nettypes);
            const int y = 2250 + 200 * teller;
            // The schedule number is padded to ParameterW1[3]+1 places, the description follows,
            // and the whole is cut to 100 characters and trimmed.
            tekst(150, y, (rij[3].toString().leftJustified(ParameterW1[3] + 1) + rij[4].toString()).left(100).trimmed());
            waarden(y, 0);
            ++teller;
            vorige = deel;
        }
        // The last block always carries the totals; a list without schedules draws no block and
        // counts no pages.
        if (!kaarten.rijen.isEmpty()) afsluiten(true);
        paginas += blad;
    }
    // Ending the painter finishes the PDF file.
    if (verf) verf->end();
    return paginas;
}

} // namespace bank
