add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Werror)
