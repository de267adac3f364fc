#pragma once

// Where the user manual shipped with the program lies.

#include <QString>

namespace rankora {

/// The manual next to the program in `program_dir` (as built) or in the
/// documentation folder of an installation, as HTML or, where no HTML form
/// was built, as Markdown; an empty text when none is there.
QString FindUserManual(const QString& program_dir);

}  // namespace rankora
