// SPDX-FileCopyrightText: 2026 The solverboard authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/LogoLink.h"
#include "lesson/LogoUrlConfig.h"

#include <QtGlobal>

namespace lesson {

// Chooses the configured address text and turns it into a link: openableLogoUrl trims and filters
// it, and logoHref encodes what passes.
QString configuredLogoAddress()
{
    // A variable that is set but empty still overrides the built-in address, and the logo then has
    // no link.
    if (qEnvironmentVariableIsSet("SOLVERBOARD_LOGO_URL"))
        return qEnvironmentVariable("SOLVERBOARD_LOGO_URL");
    return QStringLiteral(SOLVERBOARD_LOGO_URL);
}

std::optional<QUrl> openableLogoUrl(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // A bare host name without a scheme parses as a relative path, so its host is empty.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

QString logoHref(const QString& address)
{
    const std::optional<QUrl> url = openableLogoUrl(address);
    return url ? url->toString(QUrl::FullyEncoded) : QString();
}

}  // namespace lesson
