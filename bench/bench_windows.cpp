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
//       [--loop SECONDS]
//
// Each id's line gives the resident memory while its first window is open
// (a report: its preview) and once it closed, the step over the line before
// and the peak so far; then the biggest steps, the full-catalogue reports'
// previews, and the slowest. With --loop the chosen ids are opened in turns
// until the time is up, the memory printed every minute (the long day).
//
// The database is the program's, `dagang`, unless given. Questions are answered No /
// Cancel and file choosers cancelled (ScriptedMessages); a report opens in
// the program's own print preview; every modal window is closed by a timer. Nothing is
// saved, but the login upgrades a plain stored password to its hash.

#include "activeuser.h"
#include "allwindows.h"
#include "benchfigures.h"
#include "datagrid.h"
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
#include <QEventLoop>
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
    Memory whileOpen;   // with the first window open, before it was closed
    // The window's longest list: its rows and its statement run bare
    // (executed and on its first row), against the opening time.
    int listRows = -1;
    double bareMs = 0;
    Memory after;       // once it was closed and its memory given back
    QString window;     // the objectName of the first window that showed
    QString problem;    // why it could not be opened, or what it said
};

// The longest list the window shows: its statement run bare, as the grid
// runs it, to its first row.
void measureList(QWidget *window, Opened &o)
{
    for (DataGrid *grid : window->findChildren<DataGrid *>()) {
        SqlStatement *bare = grid->keptStatement();
        if (!grid->isOpen() || grid->isReleased() || !bare)
            continue;
        QElapsedTimer clock;
        clock.start();
        const bool read = bare->exec() && bare->query().first();
        const double ms = msSince(clock);
        const int rows = bare->query().size();
        bare->query() = QSqlQuery();
        if (!read)
            continue;
        if (rows > o.listRows) {
            o.listRows = rows;
            o.bareMs = ms;
        }
    }
}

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
                o.whileOpen = memory();
                measureList(w, o);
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
            o.whileOpen = memory();
            measureList(w, o);
        }
        w->close();
    }
    settle();
    // The program gives freed memory back a moment after a window closed.
    {
        QEventLoop wait;
        QTimer::singleShot(300, &wait, &QEventLoop::quit);
        wait.exec();
    }
    o.after = memory();
    if (!o.whileOpen.rssKb)
        o.whileOpen = o.after;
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

// The reports over the whole catalogue: their preview holds every item.
const QStringList kCatalogueReports = {QStringLiteral("LaporanMasterBarang"), QStringLiteral("LaporanDaftarStok"),
                                       QStringLiteral("LaporanBarangRupiah")};

// The long day: the ids opened in turns until `seconds` passed, the memory
// printed every minute and at the end against the start (after one round,
// when every window was made once).
int longDay(const QStringList &ids, int seconds, BenchMessages &messages)
{
    if (ids.isEmpty() || seconds <= 0) {
        std::fprintf(stderr, "--loop needs a time in seconds and at least one id\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    qint64 nextPrint = 60000;
    long startKb = 0;
    long long opened = 0;
    int minute = 0;
    for (qsizetype i = 0; clock.elapsed() < qint64(seconds) * 1000; i = (i + 1) % ids.size()) {
        const Opened o = openOnce(ids.at(i), messages);
        ++opened;
        if (!o.problem.isEmpty() && opened <= ids.size())
            std::printf("  %-32s %s\n", qPrintable(o.id), qPrintable(o.problem));
        if (opened == ids.size()) {
            startKb = memory().rssKb;
            printMemory("after the first round (the start)");
        }
        if (clock.elapsed() >= nextPrint) {
            nextPrint += 60000;
            ++minute;
            const QByteArray when = QStringLiteral("minute %1, %2 windows opened").arg(minute).arg(opened).toUtf8();
            printMemory(when.constData());
        }
    }
    const Memory end = memory();
    printMemory("at the end");
    if (startKb > 0)
        std::printf("%lld windows opened in %.0f s; resident at the end %.1f MB against %.1f MB after the first round (%+.1f %%)\n",
                    opened, double(clock.elapsed()) / 1000, double(end.rssKb) / 1024, double(startKb) / 1024,
                    100.0 * double(end.rssKb - startKb) / double(startKb));
    std::fflush(stdout);
    return 0;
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
    parser.addOption({QStringLiteral("loop"), QStringLiteral("open the ids in turns for this long, memory every minute"),
                      QStringLiteral("SECONDS")});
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
    QStringList chosen;
    QStringList skipped;
    for (const QString &id : WindowRegistry::ids()) {
        if (skip.contains(id) || (!only.isEmpty() && !only.contains(id)))
            skipped << id;
        else
            chosen << id;
    }
    if (parser.isSet(QStringLiteral("loop")))
        return longDay(chosen, parser.value(QStringLiteral("loop")).toInt(), messages);

    std::printf("%-34s %9s  %-34s %9s %9s %9s %9s\n", "id", "ms", "window", "RSS open", "RSS after", "step", "VmHWM");
    QList<Opened> all;
    const long firstKb = memory().rssKb;
    long previousKb = firstKb;
    for (const QString &id : std::as_const(chosen)) {
        std::printf("  %-32s ", qPrintable(id));
        std::fflush(stdout);
        const Opened o = openOnce(id, messages);
        std::printf("%9.1f  %-34s %6.1f MB %6.1f MB %+6.1f MB %6.1f MB %s\n", o.ms, qPrintable(o.window.left(34)),
                    double(o.whileOpen.rssKb) / 1024, double(o.after.rssKb) / 1024,
                    double(o.after.rssKb - previousKb) / 1024, double(o.after.hwmKb) / 1024, qPrintable(o.problem));
        std::fflush(stdout);
        previousKb = o.after.rssKb;
        all << o;
    }
    printMemory("after every window was opened once");
    // What of that the program no longer holds: freed, but kept by the
    // allocator until it is given back (the program gives it back itself
    // once a window closed: this should change little).
    malloc_trim(0);
    printMemory("the same after malloc_trim(0)");

    // The steps: what each window left held after it closed, and what it
    // took while open.
    QList<std::pair<long, QString>> steps;
    QList<std::pair<long, QString>> peaks;
    for (int i = 0; i < all.size(); ++i) {
        const long base = i == 0 ? firstKb : all.at(i - 1).after.rssKb;
        steps << std::pair{all.at(i).after.rssKb - base, all.at(i).id};
        peaks << std::pair{all.at(i).whileOpen.rssKb - base, all.at(i).id};
    }
    std::sort(steps.begin(), steps.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::sort(peaks.begin(), peaks.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::printf("\nthe biggest steps left held after closing:\n");
    for (int i = 0; i < std::min<qsizetype>(10, steps.size()); ++i)
        std::printf("  %-32s %+7.1f MB\n", qPrintable(steps.at(i).second), double(steps.at(i).first) / 1024);
    std::printf("the most taken while open (over the memory before):\n");
    for (int i = 0; i < std::min<qsizetype>(10, peaks.size()); ++i)
        std::printf("  %-32s %+7.1f MB\n", qPrintable(peaks.at(i).second), double(peaks.at(i).first) / 1024);

    std::printf("\nthe full-catalogue reports, memory while the preview is open:\n");
    for (const Opened &o : std::as_const(all))
        if (kCatalogueReports.contains(o.id))
            std::printf("  %-32s %9.1f ms  VmRSS %7.1f MB  VmHWM %7.1f MB, after closing VmRSS %7.1f MB\n", qPrintable(o.id),
                        o.ms, double(o.whileOpen.rssKb) / 1024, double(o.whileOpen.hwmKb) / 1024,
                        double(o.after.rssKb) / 1024);

    std::printf("\nthe list windows of 1,000 rows or more: open and first rows, against the longest list's statement "
                "run bare to its first row:\n");
    for (const Opened &o : std::as_const(all))
        if (o.listRows >= 1000)
            std::printf("  %-32s %8d rows  window %8.1f ms  bare %8.1f ms\n", qPrintable(o.id), o.listRows, o.ms, o.bareMs);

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
