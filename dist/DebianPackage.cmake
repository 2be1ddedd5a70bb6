# The Debian package of the installed program, built by CPack
# ("cpack -G DEB" or the "package" target in the build folder writes
# larkspan_<version>_<architecture>.deb there).
#
# The library dependencies come from dpkg-shlibdeps; the help needs Qt's
# SQLite driver at run time, which no library links. The caches of the
# desktop entries, MIME types and icons are refreshed by the triggers of the
# packages that own them, so the package needs no scripts of its own.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME larkspan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Larkspan developers")
set(CPACK_PACKAGE_CONTACT "Larkspan developers <support@larkspan.example.com>")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "household debt calculators: net worth, loans, budget")
set(CPACK_PACKAGE_DESCRIPTION [=[
Larkspan is a desktop program for a household that wants to see its debt
clearly and plan its way out of it. You type your figures into calculator
pages and see the results at once, exact to the cent.

Its pages work out your net worth, tally your loans and credit cards with
totals and balance-weighted average rates, show whether one consolidation
loan would free cash each month, compute a loan's payment, amount, rate or
term with payoff schedules and extra payments, set paying a debt down beside
investing the money, and plan savings and a monthly budget.

Your work is kept between runs and can be saved to calculation files (.lkp)
and opened again; every page prints as a report.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://larkspan.example.com/)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# The pages' face (DejaVu Sans Condensed) and the reports' (Liberation Sans,
# Arial's metric twin).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
