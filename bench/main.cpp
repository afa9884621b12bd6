// knikkaarten-bench: fills a database of its own to a shop's size, runs the program's heavy
// actions on it beside their floors and prints time, floor, ratio and statements per action.
// Not a test: it always ends with 0 unless something broke before the table could be made.
#include "Antwoorden.h"
#include "Banken.h"
#include "Meting.h"
#include "Vloeren.h"
#include "Vulling.h"

#include "app/Schermen.h"
#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Installatie.h"
#include "core/Kindvenster.h"
#include "core/MDIKnikkaarten.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "editor/Kopieren.h"
#include "editor/Verwijderen.h"
#include "core/Bereikvenster.h"
#include "core/Kindvenster.h"
#include "core/Roosterkolommen.h"
#include "core/Tekens.h"
#include "lists/frmLijsten.h"
#include "printing/frmKnikkaart.h"
#include "printing/frmTotaalstaat2.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QLocale>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

using namespace modKnikkaarten;

namespace {

// Runs pending events and then the objects queued for deletion, so closed windows are gone before
// the next run or check.
void Verwerk()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Looks up a widget by object name anywhere under the main window; null while no main window
// exists.
QWidget* Kind(const QString& naam)
{
    MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie();
    return hoofd ? hoofd->findChild<QWidget*>(naam) : nullptr;
}

// The project number is the trimmed text of the editor's Tekst_1 line edit. It is empty when the
// editor or the field is missing.
QString Projectnummer(QWidget* editor)
{
    auto* vak = editor ? editor->findChild<QLineEdit*>(QStringLiteral("Tekst_1")) : nullptr;
    return vak ? vak->text().trimmed() : QString();
}

// True only when the frmAlgemeen editor is visible and shows number 0001. The start-up, editor and
// recalculation steps all depend on it.
bool ToontProject1()
{
    QWidget* editor = Kind(QStringLiteral("frmAlgemeen"));
    return editor && editor->isVisible() && Projectnummer(editor) == QLatin1String("0001");
}

// Closes the main window's child windows of one form (their frames go with them).
void SluitVensters(const QString& naam)
{
    MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie();
    if (!hoofd) return;
    // Closes only the sub-windows whose widget has this object name; Verwerk then lets their
    // deferred deletes run.
    if (auto* vlak = hoofd->findChild<QMdiArea*>())
        for (QMdiSubWindow* sub : vlak->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == naam) sub->close();
    Verwerk();
}

void SluitProgramma()
{
    // Deleting the main window takes its child windows with it. Verbinden(false) follows only
    // after their deferred deletes have run.
    delete MDIKnikkaarten::Instantie();
    Verwerk();
    Verbinden(false);
}

// The program's own start-up, until its editor shows the first project.
int StartOp()
{
    // A zero-interval timer checks after each pass of the event loop whether the editor shows
    // 0001, and ends the loop with 0 once it does. The single-shot timer ends it with 3 after two
    // minutes.
    QTimer kijk;
    kijk.setInterval(0);
    QObject::connect(&kijk, &QTimer::timeout, [] {
        if (ToontProject1()) QCoreApplication::exit(0);
    });
    QTimer nood;
    nood.setSingleShot(true);
    nood.setInterval(120000);
    QObject::connect(&nood, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    kijk.start();
    nood.start();
    // Both timers are locals and stop when StartOp returns; its result is whatever Main returns.
    return Main(QString());
}

qint64 EenGetal(const QString& opdracht, const kk::Parameters& p = {})
{
    // Gives 0 when the query returns no rows, since value(0) of an empty list is a null variant.
    return Verbinding.Vraag(opdracht, p).rijen.value(0).value(0).toLongLong();
}

// Parts, schedules and posts of a project, as "10 / 100 / 10,000".
QString Inhoud(double project)
{
    // Yields parts/schedules/posts, with -1 for posts when the project has no post table. A fully
    // deleted project therefore reads 0/0/-1, which the delete check expects.
    const qlonglong id = qlonglong(project);
    const QString post = Posttabelnaam(project);
    // show tables like treats the name as a pattern, so IsPosttabel must hold as well before the
    // posts are counted.
    const bool tabel = !Verbinding.Vraag(QStringLiteral("show tables like '%1'").arg(post)).rijen.isEmpty();
    return QStringLiteral("%1/%2/%3")
        .arg(EenGetal(QStringLiteral("select count(*) from ONDERDEEL where KOPID=?"), {id}))
        .arg(EenGetal(QStringLiteral("select count(*) from KNIKKAART k join ONDERDEEL o on o.ID=k.ONDID where o.KOPID=?"), {id}))
        .arg(tabel && IsPosttabel(post) ? EenGetal("select count(*) from " + post) : -1);
}

int Paginas(const QString& pdf)
{
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // Matches /Type /Page not followed by a letter, so /Pages tree nodes are not counted. A file
    // that cannot be opened counts 0 pages.
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(f.readAll()).count(pagina));
}

QString Nieuwste(const QString& map)
{
    // QDir::Time sorts the newest first, so the first entry is the latest PDF. The result is empty
    // when there is none.
    const QFileInfoList l = QDir(map).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    return l.isEmpty() ? QString() : l.first().filePath();
}

void WisPdfs(const QString& map)
{
    for (const QFileInfo& f : QDir(map).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) QFile::remove(f.filePath());
}

QString Berichten(const QStringList& b)
{
    // No messages gives an empty remark. Otherwise at most three are quoted, each with | turned to
    // / and line breaks to spaces and cut to 120 characters, plus ... when there were more.
    if (b.isEmpty()) return QString();
    QStringList kort;
    for (const QString& t : b.mid(0, 3)) kort << QString(t).replace('|', '/').replace('\n', ' ').left(120);
    return QStringLiteral("the program said: \"%1\"%2").arg(kort.join("\", \""), b.size() > 3 ? QStringLiteral(" ...") : QString());
}

void Zeg(const QString& tekst)
{
    std::fprintf(stderr, "%s\n", qPrintable(tekst));
    // Flushed at once so these lines keep their place among the child processes' output, which is
    // forwarded to the same stderr.
    std::fflush(stderr);
}

// Runs one step of the bench. A failure outside its measured runs (a check, a clean-up) ends
// the step too: the first of its lines not yet measured shows it as failed, and the bench
// goes on with the next step.
void Stap(std::initializer_list<bank::Regel*> regels, const std::function<void()>& stap)
{
    // The error is cut to 200 characters. The first line, in the order given, that has a run
    // neither done nor failed takes it, with the program's run before the floor's. When every run
    // is done, the first line gets it as a remark.
    QString fout;
    try {
        stap();
        return;
    } catch (const kk::DbFout& f) {
        fout = f.melding.left(200);
    } catch (const std::exception& f) {
        fout = QString::fromLocal8Bit(f.what()).left(200);
    } catch (...) {
        fout = QStringLiteral("an unknown exception");
    }
    Zeg(QStringLiteral("The step failed: %1").arg(fout));
    for (bank::Regel* r : regels) {
        if (!r->programma.gedaan && r->programma.fout.isEmpty()) {
            r->programma.fout = fout;
            return;
        }
        if (!r->vloer.gedaan && r->vloer.fout.isEmpty()) {
            r->vloer.fout = fout;
            return;
        }
    }
    if (regels.size() > 0) (*regels.begin())->opmerking += QStringLiteral(" the step failed after its runs: %1.").arg(fout);
}

// The sizes of the PDF files, in kB.
qint64 Kilobytes(const QStringList& bestanden)
{
    qint64 n = 0;
    for (const QString& b : bestanden) n += QFileInfo(b).size();
    // Rounds to the nearest kB, so 1536 bytes gives 2. A missing file adds 0.
    return (n + 512) / 1024;
}

} // namespace

int main(int argc, char** argv)
{
    // Without a platform given, Qt runs offscreen, so the program's windows need no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Knikkaarten"));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    // The bench opens and closes many windows, and closing the last must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    kk::RegistreerSchermen();
    // After each step, dialogen.Nieuw() gives the messages the program showed since the last call,
    // and Berichten turns them into the line's remark.
    bank::Antwoorden dialogen;

    QString tekstbestand = QStringLiteral(KK_BRONMAP "/data/Teksten.tsv");
    const QStringList args = QApplication::arguments();
    // Only an argument followed by a value counts, and a later --teksten overrides an earlier one.
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--teksten")) tekstbestand = args[i + 1];
    // --houd keeps the database and the program's folder with the prints after the run, to
    // look into them.
    const bool houden = args.contains(QStringLiteral("--houd"));
    // --alleen with a comma-separated list of steps runs only those: opstart, lijst, editor,
    // herberekenen, kopieren (copy and delete), print, staten, voorraad, vrachtbriefdruk,
    // vrachtbriefbewaren, gewichtsopgave. The program starts in the bench
    // in any case, since the other steps work in it.
    QStringList alleen;
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--alleen")) alleen = args[i + 1].split(',', Qt::SkipEmptyParts);
    // With no --alleen, every step runs.
    auto doe = [&](const char* stap) { return alleen.isEmpty() || alleen.contains(QLatin1String(stap)); };

    // The start-up runs in a process of its own, as a user's start does: the bench starts
    // itself with the program's folder and says "klaar" once the screen is there.
    const int kind = int(args.indexOf(QStringLiteral("--opstart")));
    // Child mode: the kind and the folder must follow --opstart. kind > 0 also rules out the -1 of
    // a missing flag.
    if (kind > 0 && kind + 2 < args.size()) {
        modAlgemeen::ZetProgrammaMap(args[kind + 2]);
        // The kind programma runs the program's start-up; any other kind runs the floor's.
        if (args[kind + 1] == QLatin1String("programma")) {
            const int rc = StartOp();
            // Needs both exit code 0 and the editor still showing 0001 after the loop ended.
            if (rc == 0 && ToontProject1()) {
                QCoreApplication::processEvents();  // drawn, as the floor's screen is
                std::printf("klaar\n");
                std::fflush(stdout);
                // _Exit skips destructors and static clean-up, and it does not flush stdio, hence
                // the fflush. The parent only looks for klaar in the output.
                std::_Exit(0);
            }
            Zeg(QStringLiteral("Start-up ended with %1 before the editor showed project 0001. %2")
                    .arg(rc).arg(Berichten(dialogen.Nieuw())));
            std::_Exit(1);
        }
        // The floor gets the globals MaakDatabase sets, and the database and server from the
        // settings file the parent wrote into the folder.
        ServerModus = true;
        Limiet = QStringLiteral(" limit 1");
        Aanhaling = QStringLiteral("\"");
        std::tie(Databasenaam, Servernaam) = LeesDatabaseServer(modAlgemeen::Instellingenbestand());
        if (bank::VloerOpstart()) {
            std::printf("klaar\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
        std::_Exit(1);
    }

    QElapsedTimer heel;
    heel.start();
    // The PID at the end of the name is what MaakDatabase uses to find databases of runs whose
    // process is gone.
    const QString naam = QStringLiteral("kt_test_bench_%1").arg(QCoreApplication::applicationPid());
    const bank::Omvang omvang;
    Zeg(QStringLiteral("Filling %1: %2 projects, %3 schedules, project 0001 with %4 posts ...")
            .arg(naam).arg(omvang.projecten).arg(omvang.staten).arg(omvang.PostenProject1()));
    // Failures here end with 1 before any table is printed; later failures only show in the table.
    if (!bank::MaakDatabase(naam)) return 1;
    try {
        bank::Vul(omvang, tekstbestand);
    } catch (const kk::DbFout& f) {
        Zeg(QStringLiteral("Filling failed: %1\n%2").arg(f.melding, f.opdracht.left(400)));
        bank::VerwijderDatabase(naam);
        return 1;
    }
    const double vulling = double(heel.elapsed()) / 1000;
    Zeg(QStringLiteral("Filled in %1 s").arg(vulling, 0, 'f', 1));
    Verbinden(false);

    // The counter has a connection of its own to the bench database and is handed to every Meet.
    bank::Teller teller;
    try {
        teller.Open(bank::Verbindingstekst(naam));
    } catch (const kk::DbFout& f) {
        Zeg(QStringLiteral("Counters not readable: %1").arg(f.melding));
        bank::VerwijderDatabase(naam);
        return 1;
    }

    // The program's folder with its settings files: the bench database on the private server.
    // The installation settings stay those found so far, also for the started processes.
    qputenv("KNIKKAARTEN_INSTALLATIE", kk::Installatie::Bestand().toUtf8());
    QTemporaryDir map;
    modAlgemeen::ZetProgrammaMap(map.path());
    {
        QFile ini(QDir(map.path()).filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".ini"));
        if (ini.open(QIODevice::WriteOnly)) ini.write((naam + "@127.0.0.1\n").toUtf8());
        QFile taal(QDir(map.path()).filePath(QStringLiteral("Taal.ini")));
        if (taal.open(QIODevice::WriteOnly)) taal.write("DU\n");
    }
    const QString afdrukmap = QDir(map.path()).filePath(QStringLiteral("afdrukken"));
    QDir().mkpath(afdrukmap);
    // The print folder also reaches the child processes through the environment.
    qputenv("KNIKKAARTEN_AFDRUKMAP", afdrukmap.toUtf8());
    // No printer: every print becomes a PDF file in that folder.
    kk::Afdrukken::ZetPrinterlijst({}, QString());

    // A line with its action text and empty runs and remark.
    auto regel = [](const QString& actie) { return bank::Regel{actie, {}, {}, {}}; };
    const QLocale en(QLocale::English);
    // Each measured action runs this many times; start-up uses its own count.
    const int N = 3;

    // ---- start-up -----------------------------------------------------------------------------
    bank::Regel opstart{QStringLiteral("Start-up to the editor showing project 1"), {}, {}, {}};
    if (doe("opstart")) Stap({&opstart}, [&] {
        Zeg(QStringLiteral("Start-up ..."));
        bool klaar = true;
        // Starts this executable with --opstart, the kind and the folder. It waits up to two
        // minutes per read until the output holds klaar, then up to 30 s for the process to end.
        // klaar turns false when any start did not report.
        auto start = [&](const QString& soort) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--opstart"), soort, map.path()});
            bool gezien = false;
            while (!gezien && p.waitForReadyRead(120000)) gezien = p.readAllStandardOutput().contains("klaar");
            p.waitForFinished(30000);
            klaar &= gezien;
        };
        // A process start varies more than the rest: more runs, the fastest kept. The first start
        // on the new database makes the tables the program shares with other systems: a shop's
        // start-up finds them there, so that start is not measured.
        const int starts = 7;
        start(QStringLiteral("programma"));
        opstart.programma = bank::Meet(teller, starts, [&] { start(QStringLiteral("programma")); });
        if (!klaar) opstart.opmerking = QStringLiteral("the editor did not show project 0001. ");
        // Reset so that the floor's remark only covers the floor's starts.
        klaar = true;
        opstart.vloer = bank::Meet(teller, starts, [&] { start(QStringLiteral("vloer")); });
        if (!klaar) opstart.opmerking += QStringLiteral("the floor did not start. ");
    });
    // The actions that follow work in the program as it has started here.
    Stap({&opstart}, [&] {
        const int rc = StartOp();
        if (rc != 0) opstart.opmerking += QStringLiteral("start-up in the bench ended with %1. ").arg(rc);
        opstart.opmerking += Berichten(dialogen.Nieuw());
    });
    // Without the editor on 0001 only the start-up line is printed, and the run still ends with 0.
    if (!ToontProject1()) {
        Zeg(QStringLiteral("The program did not start: %1").arg(opstart.opmerking));
        std::printf("%s", qPrintable(bank::Tabel({opstart})));
        SluitProgramma();
        bank::VerwijderDatabase(naam);
        return 0;
    }
    MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie();

    // ---- the schedule list --------------------------------------------------------------------
    bank::Regel lijst = regel(QStringLiteral("Schedule list over %1 schedules").arg(en.toString(omvang.staten)));
    if (doe("lijst")) Stap({&lijst}, [&] {
        Zeg(QStringLiteral("Schedule list ..."));
        // The range covers every project number from 0000 to 9999, so the list holds every
        // schedule.
        const kk::Lijstbereik bereik =
            kk::Projectbereik(QStringLiteral("0000"), QStringLiteral("9999"), Parameter::Projectnummerbreedte());
        // Meet's second function prepares each run outside the timing. Here it closes the list the
        // previous run left open, so the last list is still open for the row count below.
        lijst.programma = bank::Meet(teller, N, [&] {
            hoofd->ToonKind(new frmLijstKnikkaarten(bereik));
            QCoreApplication::processEvents();
        }, [&] { SluitVensters(QStringLiteral("frmLijstKnikkaarten")); });
        // The grid's row count less one is compared with the number of schedules; it is -1 when no
        // list or grid is found.
        QTableWidget* grid = Kind(QStringLiteral("frmLijstKnikkaarten")) ? Kind(QStringLiteral("frmLijstKnikkaarten"))->findChild<QTableWidget*>() : nullptr;
        const int rijen = grid ? grid->rowCount() - 1 : -1;
        SluitVensters(QStringLiteral("frmLijstKnikkaarten"));
        lijst.vloer = bank::Meet(teller, N, [&] { bank::VloerLijst(); }, [&] { SluitVensters(QStringLiteral("frmVloerlijst")); });
        SluitVensters(QStringLiteral("frmVloerlijst"));
        if (rijen != omvang.staten) lijst.opmerking = QStringLiteral("the list showed %1 rows. ").arg(rijen);
        lijst.opmerking += Berichten(dialogen.Nieuw());
    });

    // ---- recalculation ------------------------------------------------------------------------
    const QString posten = en.toString(omvang.PostenProject1());
    bank::Regel herberekenen = regel(QStringLiteral("Recalculate a project of %1 posts").arg(posten));
    bank::Regel kopieren = regel(QStringLiteral("Copy a project of %1 posts").arg(posten));
    bank::Regel verwijderen = regel(QStringLiteral("Delete a project of %1 posts").arg(posten));
    bank::Regel editor = regel(QStringLiteral("Open the editor"));
    // The posts of one part, since the print below covers part 1 of project 1.
    bank::Regel print = regel(QStringLiteral("Print %1 posts to PDF").arg(en.toString(omvang.statenPerDeel * omvang.postenPerStaat)));

    // ---- opening the editor -------------------------------------------------------------------
    if (doe("editor")) Stap({&editor}, [&] {
        Zeg(QStringLiteral("Open the editor ..."));
        editor.programma = bank::Meet(teller, N, [&] {
            hoofd->OpenScherm(QStringLiteral("frmAlgemeen"));
            QCoreApplication::processEvents();
        }, [&] { SluitVensters(QStringLiteral("frmAlgemeen")); });
        if (!ToontProject1()) editor.opmerking = QStringLiteral("the editor did not show project 0001. ");
        // QPointer turns null if the floor's editor is deleted elsewhere, so weg only deletes a
        // frame that still exists.
        QPointer<QWidget> vloereditor;
        auto weg = [&] {
            if (vloereditor) delete kk::Kindvenster::Kader(vloereditor);
            Verwerk();
        };
        // weg before each run removes the previous floor editor, and the call after Meet removes
        // the last one.
        editor.vloer = bank::Meet(teller, N, [&] { vloereditor = bank::VloerEditor(); }, weg);
        weg();
        editor.opmerking += Berichten(dialogen.Nieuw());
    });

    // The recalculation is started where the user starts it: a right click on the label of
    // the specific weight in the editor that shows the project, the question answered Yes.
    if (doe("herberekenen")) Stap({&herberekenen}, [&] {
        Zeg(QStringLiteral("Recalculation ..."));
        QWidget* scherm = Kind(QStringLiteral("frmAlgemeen"));
        // Labels_13 is the label the user right-clicks; without it, or without project 0001 on
        // screen, only the floor's runs are measured.
        QLabel* label = scherm ? scherm->findChild<QLabel*>(QStringLiteral("Labels_13")) : nullptr;
        // One query gives the sum of the three post weights and the sum of project 1's schedule
        // weights. Both program and floor are judged by it.
        const QString gewichten = QStringLiteral("select (select sum(BGEWICHT)+sum(NGEWICHT)+sum(EGEWICHT) from %1),"
                                                 "(select sum(k.GEWICHT) from KNIKKAART k join ONDERDEEL o on o.ID=k.ONDID where o.KOPID=1)")
                                      .arg(Posttabelnaam(1));
        double programmaPosten = 0, programmaStaten = 0;
        if (label && ToontProject1()) {
            herberekenen.programma = bank::Meet(teller, N, [&] {
                // A right-button press at (2,2) inside the label, delivered by sendEvent directly
                // rather than through the event queue.
                QMouseEvent druk(QEvent::MouseButtonPress, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                                 Qt::RightButton, Qt::NoModifier);
                QCoreApplication::sendEvent(label, &druk);
            }, [&] { bank::WisGewichten(omvang); });
            const auto a = Verbinding.Vraag(gewichten);
            // Read after the program's last run, before the floor's first reset.
            programmaPosten = a.rijen.value(0).value(0).toDouble();
            programmaStaten = a.rijen.value(0).value(1).toDouble();
        } else {
            herberekenen.opmerking = QStringLiteral("no editor showing project 0001 to start it from. ");
        }
        // The floor recalculates with project 1's own specific weight.
        const QString soortgewicht = Verbinding.Vraag(QStringLiteral("select SOORTGW from PROJECT where ID=1")).rijen.value(0).value(0).toString();
        herberekenen.vloer = bank::Meet(teller, N, [&] { bank::VloerHerberekenen(soortgewicht, false); },
                                        [&] { bank::WisGewichten(omvang); });
        const auto a = Verbinding.Vraag(gewichten);
        const double vloerPosten = a.rijen.value(0).value(0).toDouble(), vloerStaten = a.rijen.value(0).value(1).toDouble();
        // Zero as the posts' total counts as no weights written. Otherwise a gap of more than 0.05
        // kg in either total is reported with both values.
        if (programmaPosten == 0) herberekenen.opmerking += QStringLiteral("the program wrote no weights. ");
        else if (std::abs(programmaPosten - vloerPosten) > 0.05 || std::abs(programmaStaten - vloerStaten) > 0.05)
            herberekenen.opmerking += QStringLiteral("weights differ from the floor's: posts %1 / %2 kg, schedules %3 / %4 kg. ")
                                          .arg(programmaPosten, 0, 'f', 2).arg(vloerPosten, 0, 'f', 2)
                                          .arg(programmaStaten, 0, 'f', 2).arg(vloerStaten, 0, 'f', 2);
        herberekenen.opmerking += Berichten(dialogen.Nieuw({QStringLiteral("Herberekenen")}));
    });

    // ---- copy and delete ------------------------------------------------------------------------
    // Each copy is deleted again before the next run, and each deletion deletes a copy, so the
    // data stay as they were filled.
    if (doe("kopieren")) Stap({&kopieren, &verwijderen}, [&] {
        Zeg(QStringLiteral("Copy and delete ..."));
        bank::VloerVoorbereiden();
        const QString bron = Inhoud(1);
        double kopie = 0;
        // Deletes the copy through the floor and forgets its ID. As the copy runs' preparation, it
        // removes each copy before the next is made.
        auto ruimKopieOp = [&] {
            if (kopie != 0) bank::VloerVerwijder(kopie);
            kopie = 0;
        };
        QString inhoudKopie;
        kopieren.programma = bank::Meet(teller, N, [&] {
            // Copies project 1 to number 9001, and the result's id becomes the new project's ID.
            const auto r = modKopieren::KopieerNaar(0, QStringLiteral("9001"), 1, 0, 0, Posttabelnaam(1));
            kopie = r.id;
        }, ruimKopieOp);
        inhoudKopie = kopie != 0 ? Inhoud(kopie) : QStringLiteral("nothing");
        kopieren.opmerking = Berichten(dialogen.Nieuw());
        // Each deletion run removes kopie. Its preparation makes a fresh 9001 copy through the
        // floor when kopie is 0 or its project row is gone, so the first run deletes the program's
        // last copy.
        verwijderen.programma = bank::Meet(teller, N, [&] {
            modVerwijderen::Verwijderen(0, kopie, Posttabelnaam(kopie), QStringLiteral("Onderhoud projecten"));
        }, [&] {
            if (kopie == 0 || EenGetal(QStringLiteral("select count(*) from PROJECT where ID=?"), {qlonglong(kopie)}) == 0)
                kopie = bank::VloerKopieer(1, QStringLiteral("9001"));
        });
        const QString naVerwijderen = Inhoud(kopie);
        const qint64 project = EenGetal(QStringLiteral("select count(*) from PROJECT where ID=?"), {qlonglong(kopie)});
        // Zeroed so that ruimKopieOp does not try to delete the project just deleted.
        kopie = 0;
        if (inhoudKopie != bron) kopieren.opmerking += QStringLiteral("copy holds %1 parts/schedules/posts, the source %2. ").arg(inhoudKopie, bron);
        if (project != 0 || naVerwijderen != QLatin1String("0/0/-1"))
            verwijderen.opmerking += QStringLiteral("left behind: project rows %1, parts/schedules/posts %2. ").arg(project).arg(naVerwijderen);
        verwijderen.opmerking += Berichten(dialogen.Nieuw({QStringLiteral("Verwijderen")}));

        // The floor copies to 9002, and ruimKopieOp removes each copy before the next run.
        kopieren.vloer = bank::Meet(teller, N, [&] { kopie = bank::VloerKopieer(1, QStringLiteral("9002")); }, ruimKopieOp);
        const QString vloerKopie = Inhoud(kopie);
        if (vloerKopie != bron) kopieren.opmerking += QStringLiteral("the floor's copy holds %1. ").arg(vloerKopie);
        verwijderen.vloer = bank::Meet(teller, N, [&] {
            bank::VloerVerwijder(kopie);
            kopie = 0;
        }, [&] {
            // After each floor deletion kopie is 0, so every later run gets a fresh copy; the
            // first deletes the floor's last copy.
            if (kopie == 0) kopie = bank::VloerKopieer(1, QStringLiteral("9002"));
        });
        // kopie is 0 after the last deletion, so this only acts if a run left an ID behind.
        ruimKopieOp();
    });

    // ---- the schedule print -----------------------------------------------------------------------
    if (doe("print")) Stap({&print}, [&] {
        Zeg(QStringLiteral("Print ..."));
        std::unique_ptr<frmKnikkaart> form;
        Knikkaartcontext context;
        context.wat = QStringLiteral("Project 0001 Project 1");
        context.onderdeelID = 1;
        context.posttabel = Posttabelnaam(1);
        context.prnaam = QStringLiteral("0001  Project 1");
        context.odnaam = QStringLiteral("01    Deel 1");
        context.oanaam = QStringLiteral("Aannemer 1");
        context.netto = QStringLiteral("N");
        // The preparation makes a fresh form, shows it and empties the print folder. After the
        // runs, the newest PDF is therefore the last run's.
        print.programma = bank::Meet(teller, N, [&] { form->cmdOK->click(); }, [&] {
            form = std::make_unique<frmKnikkaart>(context);
            form->show();
            Verwerk();
            WisPdfs(afdrukmap);
        });
        // The form is destroyed before the folder is read.
        form.reset();
        const QString pdf = Nieuwste(afdrukmap);
        // An empty path gives 0 pages, since the file cannot be opened.
        const int paginas = Paginas(pdf);
        if (pdf.isEmpty()) print.opmerking = QStringLiteral("no PDF was written. ");
        else print.opmerking = QStringLiteral("%1 pages. ").arg(paginas);
        print.opmerking += Berichten(dialogen.Nieuw({QStringLiteral("Anzahl drucks"), QStringLiteral("Aantal afdrukken"),
                                                     QStringLiteral("Er is geen printer")}));
        const QString vloerpdf = QDir(map.path()).filePath(QStringLiteral("vloer.pdf"));
        const bank::Printkop kop{QStringLiteral("0001  Project 1"), QStringLiteral("01    Deel 1"), QStringLiteral("Aannemer 1")};
        // The floor writes to one fixed path, which each run overwrites.
        print.vloer = bank::Meet(teller, N, [&] { bank::VloerPrint(1, vloerpdf, kop); });
        const int vloerpaginas = Paginas(vloerpdf);
        if (vloerpaginas != paginas) print.opmerking += QStringLiteral("the floor's PDF has %1 pages. ").arg(vloerpaginas);
    });

    // ---- the totals lists ---------------------------------------------------------------------------
    // All three lists of a project of many schedules over every one of them, in German: three
    // jobs, three PDF files; the floor draws the same pages with the same font and texts into one
    // file. The project is made for this step and goes after it.
    const int statenLijsten = omvang.delenStatenproject * omvang.statenPerDeelStatenproject;
    bank::Regel staten = regel(QStringLiteral("Three totals lists over %1 schedules of %2 posts")
                                   .arg(en.toString(statenLijsten))
                                   .arg(en.toString(statenLijsten * omvang.postenPerStaatStatenproject)));
    // Stays 0 unless VulStatenproject returned, and only then does the clean-up below run.
    double lijstenproject = 0;
    if (doe("staten")) Stap({&staten}, [&] {
        Zeg(QStringLiteral("Totals lists ..."));
        lijstenproject = bank::VulStatenproject(omvang);
        const Totaalstaatcontext context{QStringLiteral("Lijstenproject"), QStringLiteral(" %1").arg(qlonglong(lijstenproject)),
                                         QStringLiteral("N")};
        QPointer<frmTotaalstaat2> form;
        auto weg = [&] {
            if (form) delete kk::Kindvenster::Kader(form);
            Verwerk();
        };
        // The preparation deletes the previous form, builds a new one, selects every schedule,
        // checks every list and empties the print folder. The PDFs found afterwards are therefore
        // the last run's files.
        staten.programma = bank::Meet(teller, N, [&] { form->cmdPrinten->click(); }, [&] {
            weg();
            form = new frmTotaalstaat2(context);
            form->show();
            Verwerk();
            form->GridMuisKlik(0, 0, Qt::LeftButton);  // every schedule
            for (QCheckBox* c : form->chkLijst) c->setChecked(true);
            WisPdfs(afdrukmap);
        });
        // Removes the last form before the PDFs are counted.
        weg();
        QStringList pdfs;
        for (const QFileInfo& f : QDir(afdrukmap).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) pdfs << f.filePath();
        int paginas = 0;
        for (const QString& pdf : pdfs) paginas += Paginas(pdf);
        staten.opmerking = QStringLiteral("%1 PDFs, %2 pages, %3 kB. ").arg(pdfs.size()).arg(paginas).arg(Kilobytes(pdfs));
        staten.opmerking += Berichten(dialogen.Nieuw({QStringLiteral("Er is geen printer")}));
        const QString vloerpdf = QDir(map.path()).filePath(QStringLiteral("vloer-staten.pdf"));
        int vloerpaginas = 0;
        // The floor returns its page count, which is kept from the last run.
        staten.vloer = bank::Meet(teller, N, [&] { vloerpaginas = bank::VloerStaten(lijstenproject, vloerpdf, context.netto); });
        staten.opmerking += QStringLiteral("The floor, one file: %1 pages, %2 kB. ").arg(vloerpaginas).arg(Kilobytes({vloerpdf}));
    });
    // A step of its own, so the project is deleted even when the lists step failed after making
    // it; a failure lands on the lists line.
    if (lijstenproject != 0) Stap({&staten}, [&] { bank::VloerVerwijder(lijstenproject); });

    // The waybill steps make their rows themselves; one that fails shows as a failed row.
    QList<bank::Regel> vrachtbrieven;
    // Each waybill step returns its own lines. When it throws, one line with its description and
    // the error shows in their place.
    auto waybillstap = [&](const char* naam, const QString& omschrijving, const std::function<QList<bank::Regel>()>& stap) {
        if (!doe(naam)) return;
        bank::Regel mislukt = regel(omschrijving);
        QList<bank::Regel> regels;
        Stap({&mislukt}, [&] { regels = stap(); });
        vrachtbrieven += mislukt.programma.fout.isEmpty() ? regels : QList<bank::Regel>{mislukt};
    };
    waybillstap("voorraad", QStringLiteral("Stock bookings of a waybill's state change"), [&] { return bank::Voorraadregels(teller); });
    waybillstap("vrachtbriefdruk", QStringLiteral("Batch print and workbooks of waybills"),
                [&] { return bank::Vrachtbriefdrukbench(teller, map.path(), afdrukmap); });
    waybillstap("vrachtbriefbewaren", QStringLiteral("Waybill editor's grid and save"), [&] { return bank::Vrachtbriefbewaren(teller); });
    waybillstap("gewichtsopgave", QStringLiteral("Weight statement per waybill"),
                [&] { return bank::Gewichtsopgavebench(teller, map.path(), afdrukmap); });
    // The program is closed in this process before the database is dropped.
    SluitProgramma();
    if (houden) {
        // The temporary folder then stays on disk after the QTemporaryDir goes out of scope.
        map.setAutoRemove(false);
        Zeg(QStringLiteral("The database %1 stays, and the folder %2 with the prints.").arg(naam, map.path()));
    }
    else bank::VerwijderDatabase(naam);
    // The table lists the fixed steps in this order, then the waybill lines; steps left out by
    // --alleen appear with empty runs.
    std::printf("%s", qPrintable(bank::Tabel(QList<bank::Regel>{lijst, herberekenen, kopieren, verwijderen, editor, opstart, print, staten} + vrachtbrieven)));
    // The fill time is the span up to the end of Vul, while the whole run's time is taken here,
    // after clean-up.
    std::printf("\nFilled in %.1f s; the whole run took %.0f s.\n", vulling, double(heel.elapsed()) / 1000);
    return 0;
}
