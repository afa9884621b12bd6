/*
 * Relays TCP on loopback between a client and the database server and breaks one link at a chosen
 * statement. A background thread polls a stop pipe, the listening socket and both sides of each
 * live link; it passes client packets on whole and server bytes as they come. The first client
 * packet that starts a query or prepare with exactly the given text sets off the break once: a cut
 * after the first reply packet, silence before that statement is sent, or silence after it (after
 * its execute when it is prepared). After that, when a refusal time is set, new connections are
 * reset for that long.
 */
#include "Tussenstation.h"

#include "Testdatabase.h"
#include "core/Database.h"
#include "core/Installatie.h"
#include "core/modKnikkaarten.h"

#include <QtGlobal>
#include <QtTest>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kk {

namespace {

// MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; the result is ignored.
void Zend(int fd, const QByteArray& b) { (void)!send(fd, b.constData(), size_t(b.size()), MSG_NOSIGNAL); }

// The length of the first whole packet of the protocol in b (a 3-byte length, a sequence byte),
// -1 while it has not all come.
qsizetype Pakketlengte(const QByteArray& b)
{
    if (b.size() < 4) return -1;
    // The length is little-endian and leaves out the 4-byte header, so the bytes 05 00 00 give 9.
    const qsizetype n = 4 + (uchar(b[0]) | uchar(b[1]) << 8 | uchar(b[2]) << 16);
    return b.size() >= n ? n : -1;
}

qint64 Stationstijd()
{
    // Steady-clock milliseconds, so changes to the wall clock do not move the refusal window.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

constexpr char PakketTekst = 0x03;   // COM_QUERY: a statement as it stands
constexpr char PakketVoorbereiden = 0x16;    // COM_STMT_PREPARE
constexpr char PakketUitvoeren = 0x17;       // COM_STMT_EXECUTE

} // namespace

int Serverpoort()
{
    // A port set in the installation wins. Otherwise the server is asked over its socket, and the
    // result is 0 when it does not listen on TCP or cannot be reached.
    const Installatie inst = Installatie::Lees();
    if (inst.poort > 0) return inst.poort;
    try {
        DbVerbinding v;
        v.Open(modKnikkaarten::Verbindingstekst(inst.login, inst.wachtwoord, inst.driver, Testdatabase::Server(), QString(),
                                                0, inst.socket));
        const auto a = v.Vraag(QStringLiteral("select @@port, @@skip_networking"));
        if (a.rijen.isEmpty() || a.rijen.first().value(1).toLongLong() != 0) return 0;
        return int(a.rijen.first().value(0).toLongLong());
    } catch (const DbFout&) {
        return 0;
    }
}

bool Breuktestverplicht() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

bool Breuktestmogelijk(std::source_location waar)
{
    // Without a TCP port no relay can sit between the program and the server: in CI the test
    // fails, elsewhere it is skipped.
    if (Serverpoort() > 0) return true;
    if (Breuktestverplicht())
        QTest::qFail("a break test must run in CI: the test server has no TCP port", waar.file_name(), int(waar.line()));
    else
        QTest::qSkip("the test server is reached through its socket only", waar.file_name(), int(waar.line()));
    return false;
}

QString Tussenstation::Verbindingstekst(const QString& database) const
{
    const Installatie inst = Installatie::Lees();
    QString tekst = modKnikkaarten::Verbindingstekst(inst.login, inst.wachtwoord, inst.driver, Testdatabase::Server(), database,
                                                     eigenpoort, QString());
    const QString lang = QStringLiteral("READ_TIMEOUT={%1}").arg(modKnikkaarten::Antwoordwachttijd);
    // Empty when the connect string lacks the program's usual read timeout; otherwise that timeout
    // becomes two seconds, so a silenced link gives up quickly.
    if (!tekst.contains(lang)) return QString();
    return tekst.replace(lang, QStringLiteral("READ_TIMEOUT={2}"));
}

Tussenstation::Tussenstation(int serverpoort, const QByteArray& opdracht, Breuk b, int weiger)
    : doelpoort(serverpoort > 0 ? serverpoort : Serverpoort()), tekst(opdracht), breuk(b), weigerMs(weiger)
{
    // Binding to port 0 lets the system pick a free loopback port, read back by getsockname; on
    // any failure no thread starts.
    luister = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (bind(luister, reinterpret_cast<sockaddr*>(&a), n) != 0 || listen(luister, 8) != 0
        || getsockname(luister, reinterpret_cast<sockaddr*>(&a), &n) != 0 || pipe(stop) != 0)
        return;
    eigenpoort = ntohs(a.sin_port);
    draad = std::thread([this] { Loop(); });
}

Tussenstation::~Tussenstation()
{
    // The byte on the stop pipe wakes poll, and the thread is joined before the links are closed
    // because it uses them.
    if (draad.joinable()) {
        (void)!write(stop[1], "x", 1);
        draad.join();
        close(stop[0]);
        close(stop[1]);
    }
    for (Paar& p : paren) Sluit(p);
    close(luister);
}

void Tussenstation::Sluit(Paar& p)
{
    if (p.stand == Paar::Dicht) return;
    // shutdown before close makes both peers see the end at once; the Dicht state makes a second
    // call do nothing.
    shutdown(p.klant, SHUT_RDWR);
    shutdown(p.server, SHUT_RDWR);
    close(p.klant);
    close(p.server);
    p.stand = Paar::Dicht;
}

void Tussenstation::Loop()
{
    for (;;) {
        // Slot 0 is the stop pipe and slot 1 the listening socket; link i takes slots 2+2i
        // (client) and 3+2i (server).
        std::vector<pollfd> fds{{stop[0], POLLIN, 0}, {luister, POLLIN, 0}};
        // A silent link is read no more: what comes stays in the sockets, as on a dead network.
        std::vector<Paar*> gelezen;
        for (Paar& p : paren) {
            if (p.stand == Paar::Dicht || p.stand == Paar::Stil) continue;
            fds.insert(fds.end(), {{p.klant, POLLIN, 0}, {p.server, POLLIN, 0}});
            gelezen.push_back(&p);
        }
        if (poll(fds.data(), fds.size(), -1) < 0 || fds[0].revents) return;
        // Only the links polled: one accepted now is added after them.
        for (size_t i = 0; i < gelezen.size(); ++i) {
            Paar& p = *gelezen[i];
            const bool klant = fds[2 + 2 * i].revents, server = fds[3 + 2 * i].revents;
            if (klant && p.stand != Paar::Dicht && p.stand != Paar::Stil) VanKlant(p);
            // The state is checked again because VanKlant may have closed or silenced the link.
            if (server && p.stand != Paar::Dicht && p.stand != Paar::Stil) VanServer(p);
        }
        if (fds[1].revents & POLLIN) Aanneem();
    }
}

bool Tussenstation::Weigert() const
{
    const qint64 vanaf = weigerVanaf;
    return vanaf > 0 && Stationstijd() - vanaf < weigerMs;
}

void Tussenstation::Aanneem()
{
    Paar p;
    p.klant = accept(luister, nullptr, nullptr);
    // Once the statement has broken a link and weigerMs is set, the window starts at the next
    // connection, and every connection within it is refused.
    if (p.klant >= 0 && gebruikt && weigerMs > 0) {
        qint64 vanaf = weigerVanaf;
        if (vanaf == 0) weigerVanaf = vanaf = Stationstijd();
        if (Stationstijd() - vanaf < weigerMs) {
            // Reset, not closed in order: the client learns at once that nobody answers.
            const linger l{1, 0};
            setsockopt(p.klant, SOL_SOCKET, SO_LINGER, &l, sizeof l);
            close(p.klant);
            ++geweigerd;
            return;
        }
    }
    p.server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(doelpoort));
    if (p.klant < 0 || ::connect(p.server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        Sluit(p);
        return;
    }
    // The vector may grow: the loop holds no pointer into it across this.
    paren.push_back(p);
    ++doorgelaten;
}

bool Tussenstation::Lees(Paar& p, int fd, QByteArray& buf)
{
    char blok[16384];
    // Zero (the peer closed) or an error ends the whole link.
    const ssize_t n = recv(fd, blok, sizeof blok, 0);
    if (n <= 0) {
        Sluit(p);
        return false;
    }
    buf.append(blok, n);
    return true;
}

void Tussenstation::VanKlant(Paar& p)
{
    if (!Lees(p, p.klant, p.vanKlant)) return;
    // Takes whole packets only; a partial one waits in vanKlant for more bytes.
    for (qsizetype n; (p.stand == Paar::Open || p.stand == Paar::WachtOpUitvoering) && (n = Pakketlengte(p.vanKlant)) > 0;) {
        const QByteArray pakket = p.vanKlant.left(n);
        p.vanKlant.remove(0, n);
        const char soort = pakket.size() > 4 ? pakket[4] : 0;
        if (p.stand == Paar::WachtOpUitvoering) {
            Zend(p.server, pakket);
            // Sequence 0 with type COM_STMT_EXECUTE starts the execution, and the link goes silent
            // after passing it on.
            if (uchar(pakket[3]) == 0 && soort == PakketUitvoeren) p.stand = Paar::Stil;
            continue;
        }
        // Only the first matching statement in the station's life breaks a link: sequence 0 marks
        // a new command, and its text after the type byte must equal tekst exactly.
        const bool raak = !gebruikt && uchar(pakket[3]) == 0 && (soort == PakketTekst || soort == PakketVoorbereiden)
                          && pakket.mid(5) == tekst;
        if (!raak) {
            Zend(p.server, pakket);
            continue;
        }
        gebruikt = true;
        ++gebroken;
        switch (breuk) {
        case Breuk::Knip:
            Zend(p.server, pakket);
            // Passes the statement on, then cuts the link after the first whole reply packet.
            p.stand = Paar::Knippen;
            break;
        case Breuk::StilVoor:
            p.stand = Paar::Stil;
            break;
        case Breuk::StilNa:
            Zend(p.server, pakket);
            // A prepared statement is carried out by the packet after its preparation.
            p.stand = soort == PakketVoorbereiden ? Paar::WachtOpUitvoering : Paar::Stil;
            break;
        }
    }
    // After the statement nothing more of the client reaches the server.
    if (p.stand == Paar::Knippen || p.stand == Paar::Stil) p.vanKlant.clear();
}

void Tussenstation::VanServer(Paar& p)
{
    if (!Lees(p, p.server, p.vanServer)) return;
    if (p.stand != Paar::Knippen) {
        // Replies pass through as they arrive, whole packets or not.
        Zend(p.klant, p.vanServer);
        p.vanServer.clear();
        return;
    }
    const qsizetype n = Pakketlengte(p.vanServer);
    if (n < 0) return;
    // Only the first packet reaches the client; anything after it in the buffer is dropped with
    // the link.
    Zend(p.klant, p.vanServer.left(n));
    Sluit(p);
}

} // namespace kk
