#pragma once

// The engine speaks UTF-8; Qt speaks QString. The window's own texts are
// English in the code and translated in one context, "Window".

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace rankora {

inline QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// WindowTr::tr("...") is a window text in the user's language.
struct WindowTr {
  Q_DECLARE_TR_FUNCTIONS(Window)
};

/// A label from the control tables (marked there with QT_TRANSLATE_NOOP) in
/// the user's language.
inline QString TranslatedLabel(std::string_view label) { return WindowTr::tr(std::string(label).c_str()); }

/// A label without its mnemonic marker, as it is read out and compared.
inline QString WithoutMnemonic(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

}  // namespace rankora
