# Writes the build date (UTC, from SOURCE_DATE_EPOCH when set) into OUTPUT
# from INPUT. Run at every build; the file changes only when the date does,
# so only that one source is compiled again.
string(TIMESTAMP LARKSPAN_BUILD_DATE "%Y-%m-%d" UTC)
configure_file(${INPUT} ${OUTPUT} @ONLY)
