// The program's memory and the opening time of every window, on a database
// at scale: the session opened as the program opens it (ip.txt in a copy of
// the program folder), the login window shown, a login as a user, the main
// window opened to that user's rights, then every id the program registers
// (registerAllWindows) opened once through the window registry, each shown,
// let load and closed again. The resident memory (VmRSS, and the peak VmHWM,
// from /proc/self/status) is printed after the login window and after every
// window was opened; the opening time of each window (from the registry's
// opener until the window is shown and its queued loading ran), the five
// slowest, and the ids that could not be opened or said something.
//
//   QT_QPA_PLATFORM=offscreen bench_windows [--host H] [--port P]
//       [--database D] [--login NAME] [--password PW] [--skip ID,ID] [--only ID,ID]
//
// The database is the program's, `dagang`, unless given. Questions are answered No /
// Cancel and file choosers cancelled (ScriptedMessages); a report opens in
// the program's own print preview; every modal window is closed by a timer. Nothing is
// saved, but the login upgrades a plain stored password to its hash.

#include "activeuser.h"
#include "allwindows.h"
#include "benchfigures.h"
#include "formlogin.h"
#include "formutama.h"
#include "login.h"
#include "scriptedmessages.h"
#include "session.h"
#include "tdm.h"
#include "testdatabase.h"
#include "windowregistry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include <malloc.h>

namespace {

// A window is closed after it showed; one that does not go within this time
// is hidden, and one that never shows ends its opener's wait after kGiveUp.
constexpr int kCloseGraceMs = 3000;
constexpr int kGiveUpMs = 120000;

struct Memory {
    long rssKb = 0;
    long hwmKb = 0;
};

Memory memory()
{
    Memory m;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts.at(0) == "VmRSS:")
            m.rssKb = parts.at(1).toLong();
        else if (parts.at(0) == "VmHWM:")
            m.hwmKb = parts.at(1).toLong();
    }
    return m;
}

void printMemory(const char *when)
{
    const Memory m = memory();
    std::printf("memory %-46s VmRSS %7.1f MB  VmHWM %7.1f MB\n", when, double(m.rssKb) / 1024, double(m.hwmKb) / 1024);
    std::fflush(stdout);
}

// Lets queued work (a load posted by showEvent, a repaint) run.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The program folder without the program itself: the scripts, the SQL,
// the report templates and the export folders, and an ip.txt of our own.
bool copyProgramFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = source.relativeFilePath(path);
        if (relative == QLatin1String("dagang") || relative == QLatin1String("ip.txt"))
            continue;
        const QString target = QDir(to).filePath(relative);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}

// The scripted answers, but a report goes to the program's own print
// preview (built and painted as the user sees it), which the timer closes.
class BenchMessages : public ScriptedMessages
{
public:
    void preview(const Printable &document) override
    {
        shown.append({QStringLiteral("preview"), document.title()});
        m_dialogs.preview(document);
    }

private:
    DialogMessages m_dialogs;
};

struct Opened {
    QString id;
    double ms = 0;
    QString window;     // the objectName of the first window that showed
    QString problem;    // why it could not be opened, or what it said
};

// Opens `id` through the registry. Every modal window that shows while the
// opener runs is closed once its queued work ran (the first one's time is
// the opening time); a window shown without a modal loop is closed after
// the opener returns.
Opened openOnce(const QString &id, BenchMessages &messages)
{
    Opened o;
    o.id = id;
    messages.clear();
    QSet<QWidget *> before;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            before << w;
    QWidget *outer = QApplication::activeModalWidget();

    QElapsedTimer clock;
    clock.start();
    bool firstSeen = false;
    QWidget *closing = nullptr;
    QElapsedTimer closingSince;
    QTimer watcher;
    watcher.setInterval(1);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == outer || !w->isVisible()) {
            // A window in its own loop that the application does not
            // count as modal: shown before exec(), which then only sets
            // the attribute (a visible window does not enter the modal
            // stack again).
            w = nullptr;
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->isVisible() && !before.contains(t) && qobject_cast<QDialog *>(t))
                    w = t;
            if (!w)
                return;
            if (w != closing)
                o.problem += QStringLiteral("[%1 shown without modality] ").arg(w->objectName());
        }
        if (w != closing) {
            closing = w;
            closingSince.start();
            settle();
            if (!firstSeen) {
                firstSeen = true;
                o.ms = msSince(clock);
                o.window = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            }
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        } else if (closingSince.elapsed() > kCloseGraceMs) {
            o.problem += QStringLiteral("[%1 would not close; hidden] ").arg(w->objectName());
            w->hide();
        }
    });
    watcher.start();
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        if (QWidget *w = QApplication::activeModalWidget(); w && w != outer)
            w->hide();
    });
    giveUp.start(kGiveUpMs);

    if (!WindowRegistry::open(id))
        o.problem += QStringLiteral("no opener ");
    const double returned = msSince(clock);
    watcher.stop();
    giveUp.stop();

    // A window shown without a modal loop.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || before.contains(w) || w->inherits("QMenu"))
            continue;
        if (!firstSeen) {
            firstSeen = true;
            settle();
            o.ms = msSince(clock);
            o.window = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        }
        w->close();
    }
    settle();
    if (!firstSeen) {
        o.ms = returned;
        o.window = QStringLiteral("(no window)");
    }
    for (const ScriptedMessages::Shown &s : messages.shown)
        if (s.kind == QLatin1String("preview"))
            o.window = QStringLiteral("preview \"%1\"").arg(s.text);
    for (const ScriptedMessages::Shown &s : messages.shown)
        if (s.kind == QLatin1String("error") || s.kind == QLatin1String("warning") || s.kind == QLatin1String("information"))
            o.problem += QStringLiteral("%1: %2 ").arg(s.kind, s.text.left(200).simplified());
    if (!messages.unexpected.isEmpty())
        o.problem += QStringLiteral("asked: %1 ").arg(messages.unexpected.join(QStringLiteral(" | ")).left(200).simplified());
    return o;
}

} // namespace

// The offscreen platform's note at every window shown says nothing of the
// program; everything else goes to stderr as usual.
static QtMessageHandler g_standardHandler = nullptr;

static void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(QLatin1String("does not support propagateSizeHints")))
        g_standardHandler(type, context, text);
}

int main(int argc, char **argv)
{
    g_standardHandler = qInstallMessageHandler(quietOffscreen);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("host"), QStringLiteral("server host"), QStringLiteral("H"), QStringLiteral("127.0.0.1")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("server port"), QStringLiteral("P"), QStringLiteral("33085")});
    parser.addOption({QStringLiteral("database"), QStringLiteral("database (the program's own: dagang)"), QStringLiteral("D"),
                      QStringLiteral("dagang")});
    parser.addOption({QStringLiteral("login"), QStringLiteral("the program's user"), QStringLiteral("NAME"), QStringLiteral("admin")});
    parser.addOption({QStringLiteral("password"), QStringLiteral("its password"), QStringLiteral("PW"), QStringLiteral("admin")});
    parser.addOption({QStringLiteral("skip"), QStringLiteral("ids not to open"), QStringLiteral("ID,ID")});
    parser.addOption({QStringLiteral("only"), QStringLiteral("only these ids"), QStringLiteral("ID,ID")});
    parser.process(app);

    QTemporaryDir folder;
    if (!folder.isValid() || !copyProgramFolder(TestDatabase::programDir(), folder.path())) {
        std::fprintf(stderr, "the program folder could not be copied\n");
        return 2;
    }
    {
        QFile ip(folder.filePath(QStringLiteral("ip.txt")));
        if (!ip.open(QIODevice::WriteOnly))
            return 2;
        ip.write(QStringLiteral("%1:%2\r\n").arg(parser.value(QStringLiteral("host")), parser.value(QStringLiteral("port"))).toUtf8());
    }
    QDir::setCurrent(folder.path());
    printMemory("at start");

    BenchMessages messages;
    QElapsedTimer clock;
    clock.start();
    ConnectionSettings settings;
    settings.database = parser.value(QStringLiteral("database"));
    TDM dm(settings);
    if (dm.DataModuleCreate() != TDM::Outcome::Connected) {
        std::fprintf(stderr, "no connection: %s\n", qPrintable(messages.last()));
        return 2;
    }
    registerAllWindows();
    TFormLogin login;
    TFormUtama utama;
    login.setMainWindow(&utama);
    login.show();
    settle();
    std::printf("session and login window: %.0f ms\n", msSince(clock));
    printMemory("after the login window");

    const LoginCheck check = CekLogin(Session::db(), parser.value(QStringLiteral("login")), parser.value(QStringLiteral("password")));
    if (!check.row) {
        std::fprintf(stderr, "login failed: %s\n", qPrintable(check.error));
        return 2;
    }
    ActiveUser &user = activeUser();
    user.IDUserAktif = check.row->idUser;
    user.IDCabangAktif = check.row->idCabang;
    user.NamaUserAktif = check.row->namaUser;
    user.KoreksiPenjualanAktif = check.row->koreksiPenjualan;
    user.LihatHargaAktif = check.row->lihatHarga;
    user.rights = check.row->rights();
    login.hide();
    utama.RzGroup1Items1Click();
    utama.openForUser(*check.row);
    utama.show();
    settle();
    std::printf("logged in as %s (rights \"%s\")\n", qPrintable(check.row->namaUser), qPrintable(check.row->wewenang));
    printMemory("after login, main window shown");

    const QStringList skip = parser.value(QStringLiteral("skip")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QStringList only = parser.value(QStringLiteral("only")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QList<Opened> all;
    QStringList skipped;
    for (const QString &id : WindowRegistry::ids()) {
        if (skip.contains(id) || (!only.isEmpty() && !only.contains(id))) {
            skipped << id;
            continue;
        }
        std::printf("  %-32s ", qPrintable(id));
        std::fflush(stdout);
        const Opened o = openOnce(id, messages);
        const Memory m = memory();
        std::printf("%9.1f ms  %-34s RSS %6.1f MB %s\n", o.ms, qPrintable(o.window), double(m.rssKb) / 1024,
                    qPrintable(o.problem));
        std::fflush(stdout);
        all << o;
    }
    printMemory("after every window was opened once");
    // What of that the program no longer holds: freed, but kept by the
    // allocator until it is given back.
    malloc_trim(0);
    printMemory("the same after malloc_trim(0)");

    QList<Opened> slowest = all;
    std::sort(slowest.begin(), slowest.end(), [](const Opened &a, const Opened &b) { return a.ms > b.ms; });
    std::printf("\n%lld ids opened, the five slowest:\n", qsizetype(all.size()));
    for (int i = 0; i < std::min<qsizetype>(5, slowest.size()); ++i)
        std::printf("  %-32s %9.1f ms  %s\n", qPrintable(slowest.at(i).id), slowest.at(i).ms, qPrintable(slowest.at(i).window));
    QList<double> times;
    for (const Opened &o : all)
        times << o.ms;
    const Figures f = figures(times);
    std::printf("opening time over all: median %.1f ms, p90 %.1f ms, max %.1f ms\n", f.median, f.p90, f.max);
    std::printf("\nnot opened or with a message:\n");
    int problems = 0;
    for (const Opened &o : all)
        if (!o.problem.isEmpty() || o.window == QLatin1String("(no window)")) {
            std::printf("  %-32s %s %s\n", qPrintable(o.id), qPrintable(o.window), qPrintable(o.problem));
            ++problems;
        }
    if (!problems)
        std::printf("  none\n");
    if (!skip.isEmpty())
        std::printf("skipped: %s\n", qPrintable(skipped.join(QStringLiteral(", "))));
    std::fflush(stdout);
    return 0;
}
