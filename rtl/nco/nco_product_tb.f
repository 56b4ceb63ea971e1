nco_product.v
nco_product_tb.v
