// Starts the program as usual and then, for the administrator, opens one window by its class name.

#include "basic/globals.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/windows.h"
#include "programs/common/libraries.h"
#include "velmora/operators/operator_login.h"
#include "velmora/velmora.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr const char* usage = "usage: velmora-open WINDOW   in a working folder; opens it after \"system\" logs in\n"
                              "       velmora-open --list   prints the names of the windows";

// Returns the exit code as well as printing, so that main() can end with `return fail(...)`.
int fail(const QString& reason)
{
    std::fprintf(stderr, "velmora-open: %s\n", qUtf8Printable(reason));
    return EXIT_FAILURE;
}

int print(const QString& text)
{
    std::printf("%s\n", qUtf8Printable(text));
    return EXIT_SUCCESS;
}

// Runs as a handler of the program's `open` and relies on gstruserid holding the operator who has
// logged in by then.
void open_for_administrator(const QString& name)
{
    if (globals().gstruserid != super_operator) {
        // The reason is on stderr before the dialog appears, and the EXIT_FAILURE that fail()
        // returns is handed on to halt().
        const int exit_code = fail("only the operator \"system\" may open a window by name");
        tell("提示", "只有系统管理员(system)才能直接打开窗口。");
        application().halt(exit_code);
    }
    open_window(name, sample_parameter(name));
}

} // namespace

int main(int argc, char** argv)
{
    // Everything up to the start-up itself needs no display.
    register_libraries();
    // Without exactly one argument the name stays empty, so two window names end in the same hint
    // as none.
    const QString name = argc == 2 ? QString::fromUtf8(argv[1]) : QString();
    if (name == "--list")
        return print(window_classes().join('\n'));
    if (name == "--help" || name == "-h")
        return print(usage);
    if (name.isEmpty())
        return fail("name one window (see --help)");
    // Checked before QApplication is made, so a misspelt name fails at the console without a
    // display or a login. The list needs the registration above.
    if (!window_classes().contains(name))
        return fail(QString("there is no window \"%1\" (see --list)").arg(name));

    const QApplication qt(argc, argv);
    velmora program;
    if (!program.is_only_copy())
        return fail("the program is already running in this folder");
    program.open += [name] { open_for_administrator(name); };
    return program.run();
}
