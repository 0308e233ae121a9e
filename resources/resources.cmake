# The application's resource tree: everything under qml/ (screens, script libraries,
# images) at the root of "qrc:/", so "qrc:/main.qml", "qrc:/AppStyle.js" and the
# screens' subfolders. The app and the QML test runner compile in the same tree.
file(GLOB_RECURSE ORVANE_QML_FILES CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/qml
  ${CMAKE_SOURCE_DIR}/qml/*.qml
  ${CMAKE_SOURCE_DIR}/qml/*.js
  ${CMAKE_SOURCE_DIR}/qml/*.svg
  ${CMAKE_SOURCE_DIR}/qml/*.png)

function(orvane_add_qml_resources target)
  set(files)
  foreach(f ${ORVANE_QML_FILES})
    list(APPEND files ${CMAKE_SOURCE_DIR}/qml/${f})
  endforeach()
  qt_add_resources(${target} "orvane_qml"
    PREFIX "/"
    BASE ${CMAKE_SOURCE_DIR}/qml
    FILES ${files})
endfunction()
