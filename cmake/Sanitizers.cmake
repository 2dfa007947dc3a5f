if(CORVAN_SANITIZE)
  add_compile_options(-fsanitize=${CORVAN_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${CORVAN_SANITIZE})
endif()
