# SPDX-License-Identifier: GPL-3.0-or-later
#
# Who the game is from and where to reach them, for the package, the software
# centres and the tests that hold the game's own texts to the same address.
set(TORGOV_APP_ID io.github.torgov)
# The project's one address: the package's maintainer, the contact of the
# AppStream description, the changelog and the copyright, the manual page and
# the game's own help window. The package test holds them all to this one.
set(TORGOV_CONTACT torgovanec@example.org)
set(TORGOV_MAINTAINER "Torgovanets developers <${TORGOV_CONTACT}>")
set(TORGOV_HOMEPAGE https://torgov.github.io/)
