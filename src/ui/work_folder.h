#pragma once

// Where the window keeps "Tables" and rankora.ini. Started in a folder, it
// works there, as the files' relative names expect. Started from the desktop
// menu, whose working directory is the home folder, it works in a folder of
// its own among the user's documents instead.

#include <QString>
#include <QStringList>

namespace rankora {

/// The switch with which the desktop entry starts the window.
inline constexpr char kDocumentsSwitch[] = "--documents";

/// "Rankora" in the user's documents folder (XDG_DOCUMENTS_DIR, usually
/// ~/Documents).
QString DocumentsWorkFolder();

/// With kDocumentsSwitch among `arguments` (the program's name first, then
/// its arguments), makes DocumentsWorkFolder() when missing and enters it;
/// otherwise the working directory stays. Returns false, with the reason in
/// `error`, when the folder cannot be made or entered; the working directory
/// then stays as it was.
bool EnterWorkFolder(const QStringList& arguments, QString& error);

/// The folder the window writes "Tables" and rankora.ini into: the working
/// directory, as an absolute path.
QString WorkFolder();

}  // namespace rankora
